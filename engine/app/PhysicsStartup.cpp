#include "engine/app/PhysicsStartup.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine::physics {

Expected<PhysicsBackends> StartPhysics(World& world) {
  if (std::string error = PhysicsSettings::LoadProjectFile(); !error.empty())
    return Expected<PhysicsBackends>::Fail(std::move(error));
  PhysicsBackends backends;
  backends.physics = std::make_unique<PhysicsSystem>(world);
  backends.physics2d = std::make_unique<physics2d::Physics2DSystem>(world);
  return Expected<PhysicsBackends>::Ok(std::move(backends));
}

}  // namespace engine::physics

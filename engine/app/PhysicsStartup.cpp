#include "engine/app/PhysicsStartup.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine::physics {

PhysicsBackends StartPhysics(World& world, std::string& error) {
  error = PhysicsSettings::LoadProjectFile();
  if (!error.empty()) return {};
  PhysicsBackends backends;
  backends.physics = std::make_unique<PhysicsSystem>(world);
  backends.physics2d = std::make_unique<physics2d::Physics2DSystem>(world);
  return backends;
}

}  // namespace engine::physics

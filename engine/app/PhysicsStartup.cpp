/*
 * Loads the physics settings before creating anything, so a bad file returns its error with no
 * system started, then builds the 3D and 2D systems in the same world.
 */
#include "engine/app/PhysicsStartup.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine::physics {

Expected<PhysicsBackends> StartPhysics(World& world) {
  if (const Status settings = PhysicsSettings::LoadProjectFile(); !settings)
    return Expected<PhysicsBackends>::Fail(settings.error());
  PhysicsBackends backends;
  backends.physics = std::make_unique<PhysicsSystem>(world);
  backends.physics2d = std::make_unique<physics2d::Physics2DSystem>(world);
  return Expected<PhysicsBackends>::Ok(std::move(backends));
}

}  // namespace engine::physics

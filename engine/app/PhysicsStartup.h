#pragma once
// Starting both physics worlds for the game: reads ProjectSettings/Physics.json (after the layer
// names are loaded) and creates the 3D and 2D systems in the world. They stop when the returned
// backends go, which must be before the world goes.
#include <memory>
#include <string>

#include "engine/core/Expected.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine::physics {

struct PhysicsBackends {
  std::unique_ptr<PhysicsSystem> physics;
  std::unique_ptr<physics2d::Physics2DSystem> physics2d;
};

// On an unusable settings file, starts nothing and says why.
Expected<PhysicsBackends> StartPhysics(World& world);

}  // namespace engine::physics

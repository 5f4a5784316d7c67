#pragma once
// The 3D physics back end of the frame loop. Creating it adds it to the world and makes it the one
// the physics components and the Physics queries use; it adopts the bodies and colliders already
// enabled. Each physics step (after the components' FixedUpdate) it simulates one fixed step and
// reports contacts, unless automatic simulation is off.
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {
class World;
}

namespace engine::physics {

class PhysicsWorld;

class PhysicsSystem final : public EngineSystem {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The running system, or none.
  static PhysicsSystem* Current();
  PhysicsWorld& world() { return *physics_; }

  void FixedStep(float step) override;

 private:
  World& world_;
  std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine::physics

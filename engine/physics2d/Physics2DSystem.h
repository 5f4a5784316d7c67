#pragma once
// The 2D physics back end of the frame loop. Creating it adds it to the world and makes it the one
// the 2D components and the Physics2D queries use; it adopts the bodies and colliders already
// enabled. Each physics step it simulates one fixed step and reports contacts, unless its
// automatic simulation is off.
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {
class World;
}

namespace engine::physics2d {

class Physics2DWorld;

class Physics2DSystem final : public EngineSystem {
 public:
  explicit Physics2DSystem(World& world);
  ~Physics2DSystem() override;
  Physics2DSystem(const Physics2DSystem&) = delete;
  Physics2DSystem& operator=(const Physics2DSystem&) = delete;

  static Physics2DSystem* Current();
  Physics2DWorld& world() { return *physics_; }

  void FixedStep(float step) override;

 private:
  World& world_;
  std::unique_ptr<Physics2DWorld> physics_;
};

}  // namespace engine::physics2d

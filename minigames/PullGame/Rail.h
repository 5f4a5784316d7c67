#pragma once
// The body that carries a container's rail pieces. It may be turned about z, but never faster
// than MAX_ROTATION_SPEED, so the candies inside are not flung about.
#include "engine/core/Object.h"
#include "minigames/PullGame/GameItem.h"

namespace engine::physics {
class Rigidbody;
}

namespace PullGame {

class Rail final : public GameItem {
  OSTRAK_OBJECT(Rail)

 public:
  static constexpr float MAX_ROTATION_SPEED = 0.05f;

  engine::Ref<engine::physics::Rigidbody> body;

  // Turns the body to the angle (radians) about z.
  void SetRotation(float angle);

 protected:
  void Awake() override;
};

}  // namespace PullGame

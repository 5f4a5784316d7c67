#pragma once
// A rotating saw blade, optionally travelling along a route. Its dead-zone trigger rides on the
// blade.
#include "engine/core/Object.h"
#include "minigames/DrawEscapseGame/GameItem.h"

class MovingObject;

namespace engine {
class Transform;
}

namespace DrawEscapseGame {

class Saw final : public GameItem {
  OSTRAK_OBJECT(Saw)

 public:
  engine::Ref<MovingObject> movingComponent;
  engine::Ref<engine::Transform> movigObject;
  // Degrees per second; negative turns clockwise.
  float rotateSpeed = -200;
  // The blade's current angle, degrees in [0, 360).
  float zOffset = 0;

  void UpdateGame(float dt) override;
};

}  // namespace DrawEscapseGame

#pragma once
// A moving obstacle or decoration: follows its route every frame, turned to face where it goes
// when it should.
#include "minigames/PathDeliveryGame/V1/GameItem.h"

class MovingObject;

namespace engine {
class Transform;
}

namespace PathDeliveryGame::V1 {

class MovingItem final : public GameItem {
  OSTRAK_OBJECT(MovingItem)

 public:
  // Scene.
  engine::Ref<MovingObject> movingObject;
  engine::Ref<engine::Transform> Display;
  bool shouldTurnFace = false;

  void UpdateGame(float dt) override;
};

}  // namespace PathDeliveryGame::V1

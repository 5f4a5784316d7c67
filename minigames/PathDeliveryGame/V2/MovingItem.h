#pragma once
// A walking bystander: follows its route, turned the way it walks. A kiss that touches it spoils
// the kiss and stops the bystander for good, laughing, turned (twice as fast) to the one who blew it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "minigames/PathDeliveryGame/V2/GameItem.h"

class CharacterModel;
class MovingObject;

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace PathDeliveryGame::V2 {

class MovingItem final : public GameItem {
  OSTRAK_OBJECT(MovingItem)

 public:
  // Scene.
  engine::Ref<MovingObject> movingObject;
  engine::Ref<engine::Transform> Display;
  engine::Ref<engine::Animator> animator;

  glm::quat nextRotation{1, 0, 0, 0};
  float ROTATE_RATE = 10;
  bool isWalking = false;
  bool stopMoving = false;
  engine::Ref<CharacterModel> characterHandler;

  void BeginGame() override;
  void UpdateGame(float dt) override;
  // A kiss blown from position touched the bystander.
  void TriggerHit(const glm::vec3& position);
};

}  // namespace PathDeliveryGame::V2

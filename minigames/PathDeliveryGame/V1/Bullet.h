#pragma once
// A guard's shot: flies in a straight line from the muzzle to the courier's hit point in 0.1 s,
// then tells the game it has arrived.
#include <glm/glm.hpp>

#include "minigames/PathDeliveryGame/V1/GameItem.h"

namespace PathDeliveryGame::V1 {

class Character;

class Bullet final : public GameItem {
  OSTRAK_OBJECT(Bullet)

 public:
  static constexpr float TIMER = 0.1f;

  glm::vec3 startPosition{0};
  glm::vec3 destPosition{0};
  // Starts spent, so a bullet that was never launched does nothing.
  float ticker = TIMER;
  engine::Ref<Character> target;

  void SetInfo(const glm::vec3& start, const glm::vec3& destination);
  void UpdateGame(float dt) override;
};

}  // namespace PathDeliveryGame::V1

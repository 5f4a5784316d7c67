#pragma once
// What the thief throws at the man: flies straight from his hand to the man in a tenth of a
// second, then tells the game it has arrived.
#include <glm/glm.hpp>

#include "minigames/PinPullGame/GameItem.h"

namespace PinPullGame::V2 {

class Bullet final : public GameItem {
  OSTRAK_OBJECT(Bullet)

 public:
  // Flight time, seconds.
  static constexpr float TIMER = 0.1f;

  glm::vec3 startPosition{0};
  glm::vec3 destPosition{0};
  // Starts spent, so a bullet that was never thrown stays put.
  float ticker = TIMER;

  void SetInfo(const glm::vec3& spawnPosition, const glm::vec3& targetPosition);
  void UpdateGame(float dt) override;
};

}  // namespace PinPullGame::V2

#pragma once
// The soldier's shot: flies in a straight line from the muzzle to the zombie in 0.15 s, then tells
// the game it has arrived.
#include <glm/glm.hpp>

#include "minigames/ReverseLKGame/GameItem.h"

namespace ReverseLKGame {

class Bullet final : public GameItem {
  OSTRAK_OBJECT(Bullet)

 public:
  static constexpr float TIMER = 0.15f;

  glm::vec3 startPosition{0};
  glm::vec3 destPosition{0};
  // Starts spent, so a bullet that was never launched does nothing.
  float ticker = TIMER;

  void SetInfo(const glm::vec3& start, const glm::vec3& target);
  void UpdateGame(float dt) override;
};

}  // namespace ReverseLKGame

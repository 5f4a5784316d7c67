#pragma once
// A person one sweetheart woos: wears one of the level's model variants, turns to face the one who
// woos them, and is won over when the kiss passes close.
#include <glm/gtc/quaternion.hpp>

#include "gameplay/VariantPerson.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

namespace PathDeliveryGame::V2 {

class Human final : public GameItem, public VariantPerson {
  OSTRAK_OBJECT(Human)

 public:
  enum class STATE { IDLE = 0, INFECTING = 1 };

  static constexpr float ROTATE_RATE = 10;

  // The scene's fields are the display and the model variants with their controller.
  bool isInfected = false;
  glm::quat nextRotation{1, 0, 0, 0};
  STATE state = STATE::IDLE;

  void BeginGame() override;
  void EndGame() override;
  void UpdateGame(float dt) override;
  void SetState(STATE newState);
};

}  // namespace PathDeliveryGame::V2

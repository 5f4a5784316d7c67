#pragma once
// A numbered door the zombies walk out of; after each zombie it needs a second to recharge, shown
// on its ring.
#include "engine/core/Object.h"
#include "minigames/ReverseLKGame/GameItem.h"

class ProgressBarCircular;

namespace engine {
class SpriteRenderer;
}

namespace ReverseLKGame {

class Portal final : public GameItem {
  OSTRAK_OBJECT(Portal)

 public:
  static constexpr float COUNT_DOWN_TIMER = 1.0f;

  engine::Ref<ProgressBarCircular> progressBar;
  // Shows the portal's digit; never changed by the game.
  engine::Ref<engine::SpriteRenderer> gestureSR;
  float ticker = 0;

  void BeginGame() override;
  void UpdateGame(float dt) override;

  void TriggerCountDown();
  bool IsReady() const { return _isReady; }

 private:
  void ShowProgress(float progress);

  bool _isReady = true;
};

}  // namespace ReverseLKGame

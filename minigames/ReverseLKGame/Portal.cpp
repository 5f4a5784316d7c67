/*
 * Runs the recharge cycle: TriggerCountDown clears readiness and empties the ring, UpdateGame
 * fills it as time passes, and at full the portal is ready again and calls the game's
 * TriggerTutorial.
 */
#include "minigames/ReverseLKGame/Portal.h"

#include "engine/core/TypeRegistration.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ReverseLKGame/Game.h"
#include "ui/ProgressBarCircular.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(Portal, "ReverseLKGame.Portal") {
  type.Base<GameItem>();
  type.Field("progressBar", &Portal::progressBar);
  type.Field("gestureSR", &Portal::gestureSR);
}

void Portal::BeginGame() {
  GameItem::BeginGame();
  _isReady = true;
  ShowProgress(1);
}

void Portal::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (_isReady) return;
  ticker += dt;
  if (ticker >= COUNT_DOWN_TIMER) {
    _isReady = true;
    // Clamped so the ring ends at exactly 1 when a frame overshoots, as 0.95 + 0.1 would.
    ticker = COUNT_DOWN_TIMER;
    if (Game* owner = game.get()) owner->TriggerTutorial();
  }
  ShowProgress(ticker / COUNT_DOWN_TIMER);
}

void Portal::TriggerCountDown() {
  _isReady = false;
  ticker = 0;
  ShowProgress(0);
}

void Portal::ShowProgress(float progress) {
  if (progressBar) progressBar->SetProgress(progress);
}

}  // namespace ReverseLKGame

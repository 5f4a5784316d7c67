/*
 * Keeps the score, the readiness and the gravity of a level. BeginGame swaps in the level's
 * gravity, and EndGame or OnDestroy puts the old one back.
 */
#include "minigames/PullGame/Game.h"

#include "audio/SoundSystem.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Physics.h"
#include "minigames/PullGame/CandyBoxItem.h"
#include "ui/HapticFeedback.h"

namespace PullGame {

OSTRAK_REGISTER(Game, "PullGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("CompleteScore", &Game::CompleteScore);
  type.Field("GameType", &Game::GameType);
  type.Field("colorCombine", &Game::colorCombine);
  type.Field("gameGravity", &Game::gameGravity);
}

void Game::BeginGame(bool isRefresh) {
  _score = 0;
  // Cleared before the base call, so a box that reports while the items begin is not forgotten.
  _hasReady = false;
  // Saved before the items begin, so a retry of the same level saves the gravity of before it.
  if (!gravityChanged_) saveGravity = engine::physics::Physics::gravity();
  gravityChanged_ = true;
  engine::physics::Physics::SetGravity(gameGravity);
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
}

void Game::EndGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh);
  RestoreGravity();
}

void Game::OnDestroy() {
  RestoreGravity();
  ::BaseGame::Game<Game, GameItem>::OnDestroy();
}

// The flag lets only the first call after a begin act, so an OnDestroy that follows EndGame cannot
// overwrite gravity set in between.
void Game::RestoreGravity() {
  if (!gravityChanged_) return;
  gravityChanged_ = false;
  engine::physics::Physics::SetGravity(saveGravity);
}

// Looks at all boxes again on each report, so a box must count as filled before it reports, or it
// holds back its own level.
void Game::HasReady(bool ready) {
  if (!ready) {
    _hasReady = false;
    return;
  }
  for (const engine::Ref<GameItem>& item : gameItems)
    if (const auto* box = dynamic_cast<const CandyBoxItem*>(item.get()); box && !box->HasFilled()) return;
  _hasReady = true;
}

void Game::OnScore(int amount) {
  _score += amount;
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_COLLECT_ITEM_1, SoundIDs::SFX_COLLECT_ITEM_4);
  if (_score >= CompleteScore) SetWin();
}

}  // namespace PullGame

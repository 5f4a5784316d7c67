/*
 * Cycles the round between waiting and playing: after the wait UpdateGame starts the needle, and a
 * tap stops it, turns the gain into reactions and love, and goes back to waiting. The love bar and
 * the girl answer later through callbacks set in BeginGame, so the win comes when the fill arrives
 * and the slap's effects when her hand lands, not at the tap itself.
 */
#include "minigames/SOSGame/Game.h"

#include "audio/SoundSystem.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/SOSGame/Girl.h"
#include "minigames/SOSGame/Guy.h"
#include "minigames/SOSGame/LoveBar.h"
#include "minigames/SOSGame/PowerBar.h"
#include "ui/HapticFeedback.h"

namespace SOSGame {

OSTRAK_REGISTER(Game, "SOSGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("greenPower", &Game::greenPower);
  type.Field("powerBar", &Game::powerBar);
  type.Field("loveBar", &Game::loveBar);
  type.Field("guy", &Game::guy);
  type.Field("girl", &Game::girl);
  type.Method("GuySingGirlASong", &Game::GuySingGirlASong);
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  if (loveBar) loveBar->finishRunningAction = [this](float percentage) { OnLoveBarFinish(percentage); };
  if (girl) girl->onSlapHit = [this] { OnSlapHit(); };
}

void Game::EndGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh);
  // The girl lets go of her animation events and the guy of his song, which would otherwise loop on
  // into the next level.
  for (const engine::Ref<GameItem>& item : gameItems)
    if (item) item->EndGame();
  // Both callbacks capture this, so they go when the level ends; the bar and the girl each test
  // theirs before calling it.
  if (loveBar) loveBar->finishRunningAction = nullptr;
  if (girl) girl->onSlapHit = nullptr;
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  // RESULT is left out, so once the bar is full the needle is not started again.
  if (state != STATE::PREPARE && state != STATE::WAIT_ANIM) return;
  if (ticker < WAIT_TIMER) ticker += dt;
  if (ticker >= WAIT_TIMER) SetState(STATE::PLAYING);
}

void Game::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::PLAYING:
      if (powerBar) powerBar->StartNeedle();
      break;
    case STATE::WAIT_ANIM:
      ticker = 0;
      break;
    case STATE::RESULT:
      if (girl) girl->SetState(Girl::STATE::WIN);
      if (guy) guy->SetState(Guy::STATE::WIN);
      SetWin();
      break;
    case STATE::PREPARE:
      break;
  }
}

void Game::OnPointerDown(engine::PointerEventData&) {
  if (state != STATE::PLAYING) return;
  // Zero means a miss, and a missing gauge counts as one too.
  const float gain = powerBar ? powerBar->Stop(greenPower) : 0;
  if (gain != 0) {
    if (guy) guy->SetState(Guy::STATE::SINGING);
    if (girl) girl->Listen();
    if (loveBar) loveBar->Add(gain);
  } else if (girl) {
    girl->GetAngry();
  }
  // Comes after the reactions whatever the gain; entering WAIT_ANIM zeroes the ticker, and further
  // taps are ignored until PLAYING returns.
  SetState(STATE::WAIT_ANIM);
}

void Game::GuySingGirlASong() {
  HapticFeedback::Generate(UIFeedbackType::Success);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_COLLECT_ITEM_1, SoundIDs::SFX_COLLECT_ITEM_4);
}

void Game::OnLoveBarFinish(float percentage) {
  // The exact comparison works because the bar reports only when its fill equals its target, which
  // Add caps at 1.0f. Two green stops of 0.5 report 0.5, which is passed over, then 1.
  if (percentage == 1.0f) SetState(STATE::RESULT);
}

void Game::OnSlapHit() {
  HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_IMPACT_PUNCH);
  if (guy) guy->GetSlapped();
}

}  // namespace SOSGame

#include "minigames/PopCornGame/Game.h"

#include "audio/SoundSystem.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/PopCornGame/HUD.h"
#include "minigames/PopCornGame/LineItem.h"
#include "minigames/PopCornGame/PopCornItem.h"
#include "ui/HapticFeedback.h"
#include "ui/UIManager.h"

namespace PopCornGame {

OSTRAK_REGISTER(Game, "PopCornGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("tfPopcornPos", &Game::tfPopcornPos);
  type.Field("popcornTemplate", &Game::popcornTemplate);
  type.Field("tfLines", &Game::tfLines);
  type.Field("delayTime", &Game::delayTime);
  type.Field("power", &Game::power);
  type.Field("numberPop", &Game::numberPop);
  type.Method("OnClickMe", &Game::OnClickMe);
  type.Method("OnClickDone", &Game::OnClickDone);
  type.Method("OnComplete", &Game::OnComplete);
}

namespace {

// Where in the spout a piece appears, in the spout's frame.
constexpr float SPAWN_HALF_WIDTH = 0.1f;
constexpr float SPAWN_HEIGHT = 0.3f;
// The throw goes this many times the power upwards, and up to the power itself sideways.
constexpr float UPWARD_SHARE = 3;
constexpr const char* PIECE_NAME_PREFIX = "Popcorn_";

}  // namespace

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  listLine.clear();
  if (!tfLines) return;
  for (LineItem* line : tfLines->sceneObject().GetComponentsInChildren<LineItem>()) listLine.emplace_back(line);
}

void Game::BeginGame(bool isRefresh) {
  hud = nullptr;
  if (UIManager* views = UIManager::Instance()) {
    const engine::Ref<Game> self(this);
    const auto keep = [self](UIView* view) {
      if (self) self->hud = dynamic_cast<HUD*>(view);
    };
    // A retry keeps the display the first attempt pushed.
    if (isRefresh)
      views->GetTopView(UILayer::FOREGROUND, keep);
    else
      views->PushView(HUD::PATH, UILayer::FOREGROUND, keep);
  }
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
}

void Game::EndGame(bool isRefresh) {
  hud = nullptr;
  if (!isRefresh)
    if (UIManager* views = UIManager::Instance()) views->PopView(UILayer::FOREGROUND);
  ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh);
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  if (!isHold) return;
  if (waitingTime > 0) {
    waitingTime -= dt;
    return;
  }
  waitingTime = delayTime;
  OnAddPopcorn();
}

void Game::OnClickMe() { isHold = true; }

void Game::OnClickDone() { isHold = false; }

void Game::OnAddPopcorn() {
  for (int i = 0; i < numberPop; ++i) PourOne();
}

void Game::PourOne() {
  if (!popcornTemplate || !tfPopcornPos) return;
  engine::SceneObject* piece = engine::Instantiate(*popcornTemplate, tfPopcornPos.get());
  if (!piece) return;
  piece->transform().SetLocalPosition(
      {engine::Random::Range(-SPAWN_HALF_WIDTH, SPAWN_HALF_WIDTH), engine::Random::Range(0.0f, SPAWN_HEIGHT), 0});
  piece->transform().SetParent(nullptr, true);

  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_IMPACT_SOFT);

  if (auto* item = piece->GetComponent<PopCornItem>()) {
    AddObject(item);
    if (item->objName) item->objName->SetName(PIECE_NAME_PREFIX + std::to_string(pos));
  }
  if (auto* body = piece->GetComponent<engine::physics::Rigidbody>()) {
    // Dynamic before the push: a kinematic body ignores forces, and the template is kinematic so
    // that it rests in the spout until poured.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    // The body's own frame is the spout's. Taken from the transform: a body made this frame has
    // not been placed in the world yet, so its own pose would still read the template's.
    const glm::vec3 throwForce(engine::Random::Range(-power, power), UPWARD_SHARE * power, 0);
    body->AddForce(piece->transform().rotation() * throwForce);
  }
  ++pos;
}

void Game::OnCheckCorrect() {
  if (listLine.empty() || isWin) return;
  for (const engine::Ref<LineItem>& line : listLine)
    if (!line || !line->GetCorrect()) return;
  if (!hud || StartCheck) return;
  hud->StartCheck();
  StartCheck = StartRoutine(WinCheck());
}

engine::Routine Game::WinCheck() {
  co_await engine::WaitForSeconds(CHECK_TIME);
  StartCheck = nullptr;
  isWin = true;
  SetWin();
}

void Game::SetCancel() {
  if (isWin) return;
  if (StartCheck) StopRoutine(StartCheck);
  StartCheck = nullptr;
  if (hud) hud->CancelCheck();
}

void Game::OnSetLose() {
  if (isWin) return;
  SetCancel();
  SetLose();
}

void Game::OnComplete() {
  if (isComplete) return;
  isComplete = true;
  StartRoutine(CompleteSoon());
}

engine::Routine Game::CompleteSoon() {
  co_await engine::WaitForSeconds(COMPLETE_DELAY);
  SetWin();
}

}  // namespace PopCornGame

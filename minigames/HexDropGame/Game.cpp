#include "minigames/HexDropGame/Game.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/HexDropGame/ItemBlock.h"
#include "minigames/HexDropGame/Partner.h"

namespace HexDropGame {

OSTRAK_REGISTER(Game, "HexDropGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("_objHex", &Game::_objHex);
  type.Field("_listObj", &Game::_listObj);
  type.Field("partner", &Game::partner);
  type.Method("OnTapItem", &Game::OnTapItem);
}

namespace {

// A body as the stack's pieces get it at run time: the project's default mass, gravity on.
engine::physics::Rigidbody* AddBody(engine::SceneObject& object) {
  if (auto* body = object.GetComponent<engine::physics::Rigidbody>()) return body;
  return object.AddComponent<engine::physics::Rigidbody>();
}

}  // namespace

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  if (isStarted) return;
  isStarted = true;
  StartRoutine(SetUpStack());
}

void Game::OnTapItem() {
  if (partner) partner->TriggerWave();
}

void Game::OnStartCount() {
  if (isStartCountTime) return;
  isStartCountTime = true;
  StartRoutine(WinCheck());
}

void Game::TriggerLose() {
  if (HasEnd()) return;
  if (partner) partner->TriggerLose();
  SetLose();
}

engine::Routine Game::SetUpStack() {
  while (!sceneObject().activeInHierarchy() || _listObj.empty()) co_await engine::NextFrame();
  for (size_t i = 0; i < _listObj.size(); ++i) {
    engine::SceneObject* piece = _listObj[i].get();
    if (!piece) continue;
    AddBody(*piece);
    // Colours cycle through each block's list in stack order.
    if (auto* block = piece->GetComponent<ItemBlock>()) block->SetCOLORID(static_cast<int>(i));
  }
  co_await engine::WaitForSeconds(HEXAGON_DELAY);
  if (engine::SceneObject* hexagon = _objHex.get()) {
    _rid = AddBody(*hexagon);
    // It rolls in the picture's plane only: no drifting towards the camera, no tumbling out of it.
    _rid->SetConstraints(engine::physics::RigidbodyConstraints::FreezePositionZ |
                         engine::physics::RigidbodyConstraints::FreezeRotationX |
                         engine::physics::RigidbodyConstraints::FreezeRotationY);
  }
}

engine::Routine Game::WinCheck() {
  co_await engine::WaitForSeconds(WIN_CHECK_DELAY);
  while (_rid && glm::length(_rid->velocity()) > REST_SPEED) co_await engine::NextFrame();
  if (HasLost()) co_return;
  if (partner) partner->TriggerWin();
  co_await engine::WaitForSeconds(WIN_DELAY);
  // A dead-zone contact during the celebration has already ended the game; this then does nothing.
  SetWin();
}

}  // namespace HexDropGame

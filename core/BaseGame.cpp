/*
 * Keeps a game's run state and passes the engine's frame hooks on to the game's own virtual
 * methods while it is running and the application is not paused. SetWin and SetLose both go
 * through End, which stops that driving and then calls Cleanup.
 */
#include "core/BaseGame.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"

namespace BaseGame {

OSTRAK_REGISTER(BaseGame, "BaseGame.BaseGame") { type.Base<engine::Component>(); }

void BaseGame::Start() { runState = RunState::IDLE; }

// Leaves runState alone, so nothing is driven until it is set to RUNNING elsewhere.
void BaseGame::BeginGame(bool /*isRefresh*/) { deltaTime = engine::Time::deltaTime(); }

void BaseGame::EndGame(bool /*isRefresh*/) {}
void BaseGame::UpdateGame(float /*dt*/) {}
void BaseGame::FixedUpdateGame(float /*dt*/) {}
void BaseGame::LateUpdateGame(float /*dt*/) {}
void BaseGame::Cleanup() {}

void BaseGame::SetDialogAction(std::function<void(const std::string&)> action) {
  dialogTriggerAction = std::move(action);
}

void BaseGame::SetWin() { End(RunState::WIN); }
void BaseGame::SetLose() { End(RunState::LOSE); }

void BaseGame::End(RunState result) {
  if (runState != RunState::RUNNING) return;
  // Set before Cleanup, so a SetWin or SetLose called from inside it is ignored.
  runState = result;
  Cleanup();
}

void BaseGame::Update() {
  // Refreshed even while the game is idle, ended or paused, so GetDeltaTime stays current.
  deltaTime = engine::Time::deltaTime();
  if (IsDriven()) UpdateGame(deltaTime);
}

void BaseGame::FixedUpdate() {
  if (IsDriven()) FixedUpdateGame(engine::Time::fixedDeltaTime());
}

void BaseGame::LateUpdate() {
  if (IsDriven()) LateUpdateGame(engine::Time::deltaTime());
}

}  // namespace BaseGame

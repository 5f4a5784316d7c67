#pragma once
// The root of every mini-game controller: what the level host (GameView) talks to. It drives the
// game from the scene runner's hooks: every frame it refreshes deltaTime and, while the game is
// RUNNING, runs UpdateGame; every physics step FixedUpdateGame; after the frame LateUpdateGame.
// The RUNNING test is made per hook, so a game that ends in UpdateGame gets no LateUpdateGame.
// While the application is paused (in the background, or behind a full-screen ad) nothing is
// driven, as on a phone, where a paused game gets no frames.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace BaseGame {

class BaseGame : public engine::Component {
  OSTRAK_OBJECT(BaseGame)

 public:
  enum class RunState : std::int32_t { IDLE = -2, RUNNING = -1, WIN = 0, LOSE = 1 };

  // The frame time of the latest frame, in seconds.
  float deltaTime = 0;
  RunState runState = RunState::IDLE;
  // Set by the host: shows an already localized text in its hint bubble. Empty until then.
  std::function<void(const std::string&)> dialogTriggerAction;

  // First frame: the level is loaded and waits for the host to begin it.
  void Start() override;
  // isRefresh: the same level starts again after a retry.
  virtual void BeginGame(bool isRefresh);
  // Called by the host before the level scene is unloaded.
  virtual void EndGame(bool isRefresh);
  virtual void UpdateGame(float dt);
  virtual void FixedUpdateGame(float dt);
  virtual void LateUpdateGame(float dt);
  // Called once, when the game is won or lost.
  virtual void Cleanup();

  float GetDeltaTime() const { return deltaTime; }
  void SetDialogAction(std::function<void(const std::string&)> action);
  // True exactly in WIN and LOSE.
  bool HasEnd() const { return static_cast<std::uint32_t>(runState) < 2; }
  bool HasWon() const { return runState == RunState::WIN; }
  bool HasLost() const { return runState == RunState::LOSE; }
  // Only a RUNNING game ends; the first of SetWin and SetLose sticks.
  void SetWin();
  void SetLose();

  void Update() final;
  void FixedUpdate() final;
  void LateUpdate() final;
  void OnApplicationPause(bool paused) override { isApplicationPaused = paused; }

 protected:
  BaseGame() = default;

 private:
  void End(RunState result);
  bool IsDriven() const { return runState == RunState::RUNNING && !isApplicationPaused; }

  bool isApplicationPaused = false;
};

}  // namespace BaseGame

#pragma once
// Plays the game by itself (--autoplay), as a player would, through the input system: when a
// level begins it plays the level's shipped solution, Scenes/<level>.solution.json beside the
// scene (a level without one is left alone); it closes notices (the overlay's, and the update
// view) and shown ads once their close button appears, and presses the result view's Next once the host has enabled it.
// A notice that pops up while a solution plays has swallowed its touches, so after closing it the
// level is retried and its solution starts again from the beginning.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace BaseGame {
class BaseGame;
}
namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class UIView;

class AutoPlayer : public engine::Component {
  OSTRAK_OBJECT(AutoPlayer)

 public:
  static constexpr const char* TAG = "[AutoPlay]";
  // The object name of the buttons that close notices and ads.
  static constexpr const char* CLOSE_BUTTON = "Close";

  // The solution script of a level scene: beside it, named <scene>.solution.json.
  static std::filesystem::path SolutionScriptFor(const std::string& scenePath);

  // After the frame's routines, so a level begun by the host this frame starts its solution this
  // frame, exactly as the level tests start it.
  void LateUpdate() override;

  // The level whose solution is playing or has played (none before the first).
  const BaseGame::BaseGame* ScriptedGame() const { return scriptedGame.get(); }
  int SolutionsStarted() const { return solutionsStarted; }

 private:
  bool StopSolutionIfCovered();
  bool CloseShownAd();
  bool CloseNotice();
  bool RetryInterruptedLevel();
  bool StartSolution();
  bool PressNext();
  // A touch down and up on the middle of the button, from the next frame on.
  void Tap(const engine::Button& button);
  static engine::Button* FindCloseButton(const engine::Component& root);
  static bool IsPressable(const engine::Button* button);

  engine::Ref<BaseGame::BaseGame> scriptedGame;
  // The game whose solution a notice cut short; retried once the notice is gone.
  engine::Ref<BaseGame::BaseGame> interruptedGame;
  bool solutionPlaying = false;
  engine::Ref<UIView> pressedResultView;
  int solutionsStarted = 0;
};

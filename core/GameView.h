#pragma once
// The level host ("UI/Views/GameView", pushed once on the foreground layer by the boot sequence).
// It loads each level scene beside the boot scene in the background, swaps it in with physics
// paused, begins the level's game and watches it every frame; after a win it plays the win badge
// and shows the result view while the next level loads, after a loss it plays the lose badge and
// reloads the level. Retry reloads the level; Skip plays a rewarded video and moves on. It also
// shows the level title and a hint bubble and offers the update view when a newer build exists.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/UIView.h"

namespace engine {
class Animator;
class Button;
class Scene;
class SceneOperation;
class Text;
}  // namespace engine
class ResultIcon;
class ResultView;

class GameView : public UIView {
  OSTRAK_OBJECT(GameView)

 public:
  enum class State : std::int32_t { PREPARE = 0, RUN = 1, SHOW_ICON = 2, RESULT = 3 };
  enum class GameResult : std::int32_t { UNKNOWN = 1, WIN = 2, LOSE = 3 };

  static constexpr const char* RESULT_VIEW = "UI/Views/ResultView";
  static constexpr const char* UPDATE_VIEW = "UI/Views/UpdateView";

  // --- set on the template ---
  engine::Ref<engine::Text> levelTitle;
  engine::Ref<ResultIcon> resultIcon;
  engine::Ref<engine::Animator> dialogAnimator;  // the hint bubble: triggers "show" and "hide"
  engine::Ref<engine::Text> dialogContent;
  engine::Ref<engine::Button> ResetButton;
  engine::Ref<engine::Button> SkipButton;

  // How long the hint bubble stays, in seconds.
  static constexpr float dialogTimer = 5.0f;

  void OnLoaded() override;
  void OnUnloaded() override;
  void OnEnable() override;
  void Update() override;

  // --- the boot sequence ---
  // Loads the current level of the sequence.
  void Begin();
  // The boot has finished: a loaded level may begin.
  void SetReady() { isReady = true; }

  // --- levels ---
  // Loads the level and swaps it in (no result view); ignored while a level loads.
  void LoadLevel(const std::string& name);
  // Starts loading the level (or the fallback level when the build lacks it) with activation held
  // back; ignored while a level loads.
  void DelayLoadLevel(const std::string& name);
  bool IsLoadingLevel() const { return !loadingLevelName.empty(); }
  // Retry: the same level again. Only while the level runs, as Skip.
  void RefreshLevel();
  // Skip: a rewarded video, and on reward the next level (at once in debug mode).
  void NextLevel();
  void OnEndRewardedVideo(bool success);
  void OnRewardedVideoLoaded();

  // --- hint bubble and heads-up controls ---
  // The current level's hint, unless the bubble already holds it.
  void TriggerDialog();
  // Shows the text in the bubble for dialogTimer seconds.
  void TriggerDialog(const std::string& text);
  void HideDialog();
  // Holds the bubble's time while a notice is on its way over the level (the boot's first-run
  // notice); a notice on the overlay layer holds it by itself.
  void HoldDialog(bool held) { isDialogHeld = held; }
  void EnableHUD(bool value);
  void UpdateLevelInfo();
  void OnLanguageChange();
  void OnTitleClicked();

  void OnFinishPlayingResultIcon();
  void OnResultViewLoaded(UIView* view);
  void CheckNewVersion();
  void PushUpdateView();

  // --- state, as the boot sequence, the autoplayer and tests see it ---
  State GetState() const { return state; }
  GameResult GetGameResult() const { return gameResult; }
  const std::string& LevelName() const { return levelName; }
  const std::string& LoadingLevelName() const { return loadingLevelName; }
  const std::string& EndContentID() const { return endContentID; }
  bool IsReady() const { return isReady; }
  int LevelNumber() const { return levelNumber; }
  bool IsDialogShown() const;

 private:
  void SetState(State newState);
  bool AcceptsPlayerControls() const;
  // The same level again, after a loss or a Retry.
  void ReloadLevel();
  // Records the level as played and swaps in the next one.
  void SkipLevel();
  void EnterResult();
  void WriteReportLine() const;
  void SetTitle(const std::string& text);
  engine::Routine LevelSwitchRoutine(engine::Ref<ResultView> resultView);
  engine::Routine UnloadRoutine(const engine::Scene* loaded);
  // The level being loaded cannot be played: reports it and loads the fallback level instead.
  // False when the fallback level itself failed and the game stops.
  bool ReplaceBrokenLevel(const std::string& error);
  engine::Routine WaitForVersionCheck();
  void StartDialogTimer();
  engine::Routine DialogTimerRoutine();
  bool IsDialogCovered() const;

  State state = State::PREPARE;
  GameResult gameResult = GameResult::UNKNOWN;
  std::string levelName;
  std::string loadingLevelName;
  std::shared_ptr<engine::SceneOperation> delayLevelLoadOperation;
  std::string endContentID;
  bool isReady = false;
  engine::RoutineHandle closeDialogRoutine;
  int levelNumber = 0;
  // A skip earned while the lost level reloaded; applied once it runs again.
  bool hasPendingSkip = false;
  bool isDialogHeld = false;
  // Level scenes that did not load in this run; the fallback level stands in for them.
  std::set<std::string> brokenLevels;

  engine::ListenerToken languageChangeToken;
  engine::ListenerToken resultIconToken;
  // The frame the shown level began in, for the run report.
  std::uint64_t gameBeginFrame = 0;
};

#include "core/GameView.h"

#include <nlohmann/json.hpp>

#include "ads/AdMediation.h"
#include "audio/SoundSystem.h"
#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/app/SessionLevels.h"
#include "engine/core/AsciiCase.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/EventListener.h"
#include "sdk/EventsDef.h"
#include "sdk/Logger.h"
#include "sdk/NewVersionChecker.h"
#include "sdk/TrackingManager.h"
#include "text/Localization.h"
#include "text/TextFormat.h"
#include "ui/ResultIcon.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(GameView, "GameView") {
  type.Base<UIView>();
  type.Field("levelTitle", &GameView::levelTitle);
  type.Field("resultIcon", &GameView::resultIcon);
  type.Field("dialogAnimator", &GameView::dialogAnimator);
  type.Field("dialogContent", &GameView::dialogContent);
  type.Field("ResetButton", &GameView::ResetButton);
  type.Field("SkipButton", &GameView::SkipButton);
  type.Method("RefreshLevel", &GameView::RefreshLevel);
  type.Method("NextLevel", &GameView::NextLevel);
  type.Method("OnTitleClicked", &GameView::OnTitleClicked);
}

namespace {

constexpr float HELD_LOAD_PROGRESS = 0.9f;
constexpr const char* LEVEL_TITLE_ID = "UI_LEVEL";
constexpr const char* LEVEL_TITLE_FALLBACK = "LEVEL {0}";
constexpr const char* LAST_LEVEL_TEXT_ID = "UI_COMEBACKTOMOROW";

bool DebugMode() {
  const GameApplication* app = GameApplication::Instance();
  return app && app->IsDebugMode();
}

void PlaySound(SoundIDs id) {
  if (SoundSystem* sounds = SoundSystem::Instance()) sounds->PlaySFX(id);
}

void Track(const char* event, int levelIndex, const std::string& value) {
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance())
    tracking->SendEvent(Ostrak::EventsDef::LevelEvent(event, levelIndex), value);
}

}  // namespace

// Callbacks hold a Ref and test it, since they may fire after the view is gone. The tokens are
// kept so that OnUnloaded can remove exactly these listeners.
void GameView::OnLoaded() {
  UIView::OnLoaded();
  const engine::Ref<GameView> self(this);
  if (EventListener* hub = EventListener::Instance())
    languageChangeToken = hub->LanguageChangedEvents.AddListener([self] {
      if (self) self->OnLanguageChange();
    });
  engine::Application::SetTargetFrameRate(60);
  if (resultIcon)
    resultIconToken = resultIcon->OnFinishPlaying.AddListener([self] {
      if (self) self->OnFinishPlayingResultIcon();
    });
  // With an empty levelName the first switch can't match the name being loaded, so it is never
  // taken for a retry.
  levelName.clear();
  loadingLevelName.clear();
  // LevelSwitchRoutine holds back BeginGame until this turns true.
  isReady = false;
  state = State::PREPARE;
  gameResult = GameResult::UNKNOWN;
  Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance();
  // Debug mode skips without a video, so the button works there even when no video is ready.
  if (SkipButton) SkipButton->SetInteractable(DebugMode() || (ads && ads->IsRewardedVideoReady()));
  if (ads) ads->RegisterRewardedLoadedCallback(this, &GameView::OnRewardedVideoLoaded);
}

void GameView::OnUnloaded() {
  UIView::OnUnloaded();
  if (EventListener* hub = EventListener::Instance()) hub->LanguageChangedEvents.RemoveListener(languageChangeToken);
  if (resultIcon) resultIcon->OnFinishPlaying.RemoveListener(resultIconToken);
  if (Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance())
    ads->UnRegisterRewardedLoadedCallback(this, &GameView::OnRewardedVideoLoaded);
}

// A fullscreen view above the host (the update view) deactivates it, which stops its routines;
// a bubble whose timer was cut short that way gets a fresh one when the host shows again.
void GameView::OnEnable() {
  // HideDialog clears the handle, so one that is still set but finished belongs to a timer stopped
  // from outside.
  if (closeDialogRoutine && closeDialogRoutine->finished()) StartDialogTimer();
}

void GameView::Update() {
  // While a retry or skip swaps the level there is no current game for a few frames; that gap is
  // no lost level.
  if (IsInAnimation() || state != State::RUN || IsLoadingLevel()) return;
  const GameApplication* app = GameApplication::Instance();
  BaseGame::BaseGame* game = app ? app->GetCurrentGame() : nullptr;
  if (!game) {
    // A missing game counts as a loss without sound, and the badge's end then reloads the level.
    gameResult = GameResult::LOSE;
  } else {
    if (!game->HasEnd()) return;
    HideDialog();
    gameResult = game->HasWon() ? GameResult::WIN : GameResult::LOSE;
    PlaySound(gameResult == GameResult::WIN ? SoundIDs::SFX_LEVEL_COMPLETED : SoundIDs::SFX_LEVEL_FAILED);
  }
  // gameResult must be set by now: entering SHOW_ICON reads it for the report line and the badge.
  SetState(State::SHOW_ICON);
}

void GameView::SetState(State newState) {
  if (newState == state) return;
  if (state == State::SHOW_ICON && resultIcon) resultIcon->SetActive(false);
  // Assigned before the switch because the branches can re-enter: without a badge,
  // OnFinishPlayingResultIcon runs right away and returns early unless it finds SHOW_ICON here.
  state = newState;
  switch (state) {
    case State::SHOW_ICON:
      WriteReportLine();
      if (resultIcon) {
        resultIcon->SetActive(true);
        resultIcon->PlayAnimation(gameResult == GameResult::WIN);
      } else {
        // Without a badge there is no clip to wait for.
        OnFinishPlayingResultIcon();
      }
      break;
    case State::RESULT:
      EnterResult();
      break;
    case State::RUN:
    case State::PREPARE:
      break;
  }
}

// Everything about the finished level, its index, the end flag and the end text, is read before
// NextLevel moves the sequence on.
void GameView::EnterResult() {
  GameApplication& app = *GameApplication::Instance();
  Ostrak::Logger::Important("Completed Level " + levelName);
  Track(Ostrak::EventsDef::COMPLETED_LEVEL, app.GetLevelIndex(), levelName);
  const bool atEnd = app.IsAtEndLevel();
  // The level "PinPull_1" gives the text ID "END_PINPULL_1".
  endContentID = atEnd ? LAST_LEVEL_TEXT_ID : FormatText("END_{0}", {engine::AsciiUpper(levelName)});
  // The next level loads while the result view is shown; after the last level there is none.
  if (!atEnd || app.IsDebugMode()) {
    app.NextLevel();
    // Starts only the held load. The switch itself begins in OnResultViewLoaded, once there is a
    // view to wait for.
    DelayLoadLevel(app.GetLevelName());
  }
  const engine::Ref<GameView> self(this);
  if (UIManager* views = UIManager::Instance())
    views->PushView(RESULT_VIEW, UILayer::FOREGROUND, [self](UIView* view) {
      if (self) self->OnResultViewLoaded(view);
    });
}

void GameView::WriteReportLine() const {
  if (!engine::RunReport::enabled()) return;
  engine::Json line = engine::Json::object();
  line["level"] = levelName;
  line["result"] = gameResult == GameResult::WIN ? "WIN" : "LOSE";
  // Frames from the start of the game to the badge: begun at frame 1200 and ended at 1500 gives
  // 300.
  line["frames"] = engine::Time::frameCount() - gameBeginFrame;
  engine::RunReport::Write(line);
}

void GameView::Begin() {
  GameApplication& app = *GameApplication::Instance();
  app.BeginLevel();
  LoadLevel(app.GetLevelName());
}

// For switches without a result view. The load has to be started first, because the routine reads
// delayLevelLoadOperation at once.
void GameView::LoadLevel(const std::string& name) {
  if (IsLoadingLevel()) return;
  DelayLoadLevel(name);
  StartRoutine(LevelSwitchRoutine(nullptr));
}

void GameView::DelayLoadLevel(const std::string& name) {
  if (IsLoadingLevel()) return;
  const GameApplication& app = *GameApplication::Instance();
  loadingLevelName =
      app.HasScene(name) && !brokenLevels.contains(name) ? name : std::string(GameApplication::FALLBACK_LEVEL);
  delayLevelLoadOperation =
      engine::World::Current().sceneManager().LoadSceneAsync(loadingLevelName, engine::LoadSceneMode::Additive);
  delayLevelLoadOperation->allowSceneActivation = false;
}

// Retry and Skip count only while the level runs: pressed while a badge plays or a swap runs, a
// retry would drop a win or reload a level the sequence has already left, and a skip would
// advance a second time.
bool GameView::AcceptsPlayerControls() const { return state == State::RUN && !IsLoadingLevel(); }

void GameView::RefreshLevel() {
  if (!AcceptsPlayerControls()) return;
  ReloadLevel();
}

void GameView::ReloadLevel() {
  if (IsLoadingLevel()) return;
  HideDialog();
  LoadLevel(GameApplication::Instance()->GetLevelName());
}

void GameView::NextLevel() {
  if (!AcceptsPlayerControls()) return;
  HideDialog();
  GameApplication& app = *GameApplication::Instance();
  if (app.IsDebugMode()) {
    app.NextLevel();
    LoadLevel(app.GetLevelName());
    return;
  }
  if (SkipButton) SkipButton->SetInteractable(false);
  if (Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance()) {
    const engine::Ref<GameView> self(this);
    ads->ShowRewardedVideo([self](bool success) {
      if (self) self->OnEndRewardedVideo(success);
    });
  }
}

void GameView::OnEndRewardedVideo(bool success) {
  if (!success) return;
  if (state == State::RUN && !IsLoadingLevel()) {
    SkipLevel();
    return;
  }
  // A level lost just before the video covered it shows its badge and reloads; the earned skip
  // waits until it runs again. A level won meanwhile has moved the sequence on by itself.
  if (gameResult == GameResult::LOSE || loadingLevelName == levelName) hasPendingSkip = true;
}

void GameView::SkipLevel() {
  GameApplication& app = *GameApplication::Instance();
  app.NextLevel();
  LoadLevel(app.GetLevelName());
}

void GameView::OnRewardedVideoLoaded() {
  if (SkipButton) SkipButton->SetInteractable(true);
}

engine::Routine GameView::LevelSwitchRoutine(engine::Ref<ResultView> resultView) {
  // A held load stops at 90% until its activation is allowed. A level scene that cannot be read
  // or built is replaced by the fallback level, as a level the build lacks is.
  std::shared_ptr<engine::SceneOperation> operation;
  while (true) {
    operation = delayLevelLoadOperation;
    while (!operation->isDone() && operation->progress() < HELD_LOAD_PROGRESS) co_await engine::NextFrame();
    if (!operation->isDone()) {
      if (resultView) {
        resultView->EnableNextButton();
        // A result view closed some other way counts as the player moving on.
        while (resultView && !resultView->ShouldShowNextLevel()) co_await engine::NextFrame();
      }
      // Both worlds: for the frames the two levels stand side by side, the old level's shapes
      // must not push the new level's bodies.
      engine::physics::Physics::SetAutoSimulation(false);
      engine::physics2d::Physics2D::SetAutoSimulation(false);
      operation->allowSceneActivation = true;
      while (!operation->isDone()) co_await engine::NextFrame();
    }
    if (operation->error.empty()) break;
    if (!ReplaceBrokenLevel(operation->error)) co_return;
  }
  const bool isRefresh = levelName == loadingLevelName;

  UIManager* views = UIManager::Instance();
  if (resultView && views) {
    views->PopView(*resultView);
    co_await views->WaitForReady();
  }
  GameApplication& app = *GameApplication::Instance();
  if (BaseGame::BaseGame* oldGame = app.GetCurrentGame()) {
    oldGame->EndGame(isRefresh);
    app.SetCurrentGame(nullptr);
  }
  co_await UnloadRoutine(operation->scene);

  engine::physics::Physics::SetAutoSimulation(true);
  engine::physics2d::Physics2D::SetAutoSimulation(true);
  levelName = loadingLevelName;
  loadingLevelName.clear();
  app.SetCurrentGame(engine::World::Current().FindObjectOfType<BaseGame::BaseGame>());

  while (!isReady) co_await engine::NextFrame();
  BaseGame::BaseGame* game = app.GetCurrentGame();
  gameBeginFrame = engine::Time::frameCount();
  engine::SessionLevels::Began(levelName);
  if (game) {
    game->BeginGame(isRefresh);
    const engine::Ref<GameView> self(this);
    game->SetDialogAction([self](const std::string& text) {
      if (self) self->TriggerDialog(text);
    });
  }
  // A level without a game runs too: the next frame finds no game and plays the lose badge.
  SetState(State::RUN);
  if (game) {
    TriggerDialog();
    if (!isRefresh) CheckNewVersion();
  }
  if (app.IsDebugMode() && SkipButton) SkipButton->SetInteractable(true);
  Track(Ostrak::EventsDef::LEVEL_ATTEMPTS, app.GetLevelIndex(), levelName);
  UpdateLevelInfo();
  if (hasPendingSkip && state == State::RUN) {
    hasPendingSkip = false;
    HideDialog();
    SkipLevel();
  }
}

// Reported once: the level is remembered, and every later load of it goes straight to the
// fallback level instead of failing (and losing, and reloading) again. Without a fallback level
// the game cannot go on, and stops saying so.
bool GameView::ReplaceBrokenLevel(const std::string& error) {
  const std::string broken = loadingLevelName;
  brokenLevels.insert(broken);
  loadingLevelName.clear();
  if (broken == GameApplication::FALLBACK_LEVEL) {
    Ostrak::Logger::Error(std::string("The fallback level ") + GameApplication::FALLBACK_LEVEL +
                          " did not load, so the game cannot go on: " + error);
    engine::Application::Quit(1);
    return false;
  }
  Ostrak::Logger::Error("Level " + broken + " did not load: " + error + "; " + GameApplication::FALLBACK_LEVEL +
                        " plays in its place");
  DelayLoadLevel(GameApplication::FALLBACK_LEVEL);
  return true;
}

// The previous level scene is the one after the boot scene; the new one was loaded after it.
engine::Routine GameView::UnloadRoutine(const engine::Scene* loaded) {
  engine::SceneManager& scenes = engine::World::Current().sceneManager();
  engine::Scene* previous = scenes.GetSceneAt(1);
  if (!previous || previous == loaded) co_return;
  const std::vector<engine::SceneObject*> roots = previous->GetRootGameObjects();
  for (engine::SceneObject* root : roots) root->SetActive(false);
  co_await engine::NextFrame();
  const auto unload = scenes.UnloadSceneAsync(previous);
  while (!unload->isDone()) co_await engine::NextFrame();
  // Only once the old level is gone are its pictures, meshes and materials unused.
  const auto release = engine::Resources::UnloadUnusedAssets();
  while (!release->isDone()) co_await engine::NextFrame();
}

// The hint follows the sequence's level name, even when the fallback scene is playing. The
// bubble's text is compared with the ID, not its translation, so a translated hint appears again
// on a retry.
void GameView::TriggerDialog() {
  const GameApplication* app = GameApplication::Instance();
  if (!app) return;
  const std::string hintID = engine::AsciiUpper(app->GetLevelName());
  Ostrak::Logger::Important("Start Level " + hintID);
  if (dialogContent && dialogContent->text() != hintID) TriggerDialog(Localization::GetTextWithID(hintID));
}

void GameView::TriggerDialog(const std::string& text) {
  if (dialogContent) dialogContent->SetText(text);
  if (dialogAnimator) {
    // The opposite trigger is cleared first; a leftover "hide" could otherwise close the bubble
    // just opened.
    dialogAnimator->ResetTrigger("hide");
    dialogAnimator->SetTrigger("show");
  }
  // The old timer would otherwise hide the new text too early.
  if (closeDialogRoutine) StopRoutine(closeDialogRoutine);
  StartDialogTimer();
}

void GameView::StartDialogTimer() { closeDialogRoutine = StartRoutine(DialogTimerRoutine()); }

// The bubble's time counts only while it can be read: a notice over the level (the first-run
// notice, the rating view) holds it, and once the notice closes the hint gets its full time.
engine::Routine GameView::DialogTimerRoutine() {
  float shownFor = 0;
  while (shownFor < dialogTimer) {
    co_await engine::NextFrame();
    if (IsDialogCovered())
      shownFor = 0;
    else
      shownFor += engine::Time::deltaTime();
  }
  HideDialog();
}

bool GameView::IsDialogCovered() const {
  const UIManager* views = UIManager::Instance();
  return isDialogHeld || (views && !views->IsLayerEmpty(UILayer::OVERLAY));
}

// The timer handle doubles as the mark that a bubble is shown, so a second call does nothing, and
// IsDialogShown needs no flag of its own.
void GameView::HideDialog() {
  if (!closeDialogRoutine) return;
  if (dialogAnimator) {
    dialogAnimator->ResetTrigger("show");
    dialogAnimator->SetTrigger("hide");
  }
  StopRoutine(closeDialogRoutine);
  closeDialogRoutine.reset();
}

bool GameView::IsDialogShown() const { return static_cast<bool>(closeDialogRoutine); }

void GameView::EnableHUD(bool value) {
  if (value)
    UpdateLevelInfo();
  else
    SetTitle("");
  if (SkipButton) SkipButton->sceneObject().SetActive(value);
  if (ResetButton) ResetButton->sceneObject().SetActive(value);
  if (dialogAnimator) dialogAnimator->sceneObject().SetActive(value);
}

void GameView::SetTitle(const std::string& text) {
  if (levelTitle) levelTitle->SetText(text);
}

void GameView::UpdateLevelInfo() {
  levelNumber = GameApplication::Instance()->GetLevelNumber();
  const std::string number = std::to_string(levelNumber);
  std::string title = FormatText(Localization::GetTextWithID(LEVEL_TITLE_ID), {number});
  // A lookup that returns the ID itself found no translation, so level 12 shows "LEVEL 12".
  if (title == LEVEL_TITLE_ID) title = FormatText(LEVEL_TITLE_FALLBACK, {number});
  SetTitle(title);
}

void GameView::OnLanguageChange() {
  // Uses the stored number, because the sequence may already have moved on while the finished
  // level is still shown.
  SetTitle(FormatText(Localization::GetTextWithID(LEVEL_TITLE_ID), {std::to_string(levelNumber)}));
}

void GameView::OnTitleClicked() {
  if (DebugMode()) GameApplication::Instance()->ShowTerminal();
}

void GameView::OnFinishPlayingResultIcon() {
  if (state != State::SHOW_ICON) return;
  if (gameResult == GameResult::WIN)
    SetState(State::RESULT);
  else
    ReloadLevel();
}

void GameView::OnResultViewLoaded(UIView* view) {
  auto* resultView = dynamic_cast<ResultView*>(view);
  if (!resultView) return;
  // After the last level outside debug mode no load is pending, so no switch starts and the result
  // view stays.
  if (IsLoadingLevel()) StartRoutine(LevelSwitchRoutine(resultView));
  resultView->ShowEndText(endContentID);
}

void GameView::CheckNewVersion() {
  const Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance();
  if (!checker) return;
  if (checker->IsChecking())
    StartRoutine(WaitForVersionCheck());
  else if (checker->HasNewVersionOnStore())
    PushUpdateView();
}

engine::Routine GameView::WaitForVersionCheck() {
  // The checker is fetched anew on each pass, since it may disappear between frames; the wait then
  // ends and no view is pushed.
  while (Ostrak::NewVersionChecker::Instance() && Ostrak::NewVersionChecker::Instance()->IsChecking())
    co_await engine::NextFrame();
  const Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance();
  if (checker && checker->HasNewVersionOnStore()) PushUpdateView();
}

void GameView::PushUpdateView() {
  if (Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance()) checker->ResetChecker();
  if (UIManager* views = UIManager::Instance()) views->PushView(UPDATE_VIEW, UILayer::FOREGROUND);
}

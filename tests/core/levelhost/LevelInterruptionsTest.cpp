// What may cut into a level while the host runs it: Retry and Skip pressed while a badge plays, a
// rewarded video that ends while a lost level reloads, a full-screen ad over the level, a notice
// over the hint bubble, and a tester's tap on the title.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "engine/debug/DebugConsole.h"
#include "engine/ui/Button.h"
#include "core/levelhost/LevelHostFixture.h"
#include "platform/ads/AdMediationSdk.h"
#include "support/SimulatedAds.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"

namespace levelhost_test {
namespace {

// Hears the pause and resume notifications as every component of the game does.
class PauseProbe : public engine::Component {
  OSTRAK_OBJECT(PauseProbe)

 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

}  // namespace
}  // namespace levelhost_test

OSTRAK_REGISTER(levelhost_test::PauseProbe, "LevelInterruptionsTest.PauseProbe") { type.Base<engine::Component>(); }

namespace levelhost_test {
namespace {

using State = GameView::State;
using Strings = std::vector<std::string>;
using Platform::AdFormat;
using Platform::AdMediationSdk;

class LevelInterruptionsTest : public LevelHostFixture {
 protected:
  // Once the ads run (started before the host, as the boot does), waits until a rewarded video
  // is loaded and Skip can be pressed.
  void LoadRewardedVideo(GameView& view) {
    ASSERT_TRUE(RunUntil([] { return AdMediationSdk::IsLoading(AdFormat::RewardedVideo); }, 600));
    AdMediationSdk::AnswerLoad(AdFormat::RewardedVideo);
    ASSERT_TRUE(RunUntil([&] { return view.SkipButton->IsInteractable(); }, 30));
  }
  ScriptedGame& CurrentGame() { return *dynamic_cast<ScriptedGame*>(App().GetCurrentGame()); }
};

struct BadgePress {
  const char* name;
  bool debugMode;
  engine::Ref<engine::Button> GameView::*button;
};

class PressDuringTheWinBadge : public LevelHostFixture, public ::testing::WithParamInterface<BadgePress> {};

TEST_P(PressDuringTheWinBadge, IsRefusedAndTheWinGoesOnToTheNextLevelOnce) {
  UseLevels({{"Win_1", ScriptedGame::WINS}, {"Idle_2", ScriptedGame::RUNS_ON}, {"Wait_3", ScriptedGame::RUNS_ON}});
  if (GetParam().debugMode) App().EnableDebugMode();
  GameView& view = StartHost({"Win_1", "Idle_2", "Wait_3"});
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }));
  engine::Button& button = *(view.*GetParam().button);
  ASSERT_TRUE(button.IsInteractable());
  button.onClick().Invoke();
  EXPECT_FALSE(view.IsLoadingLevel());

  ASSERT_TRUE(RunUntil([&] { return TopResultView() && TopResultView()->nextButton->IsInteractable(); }));
  EXPECT_EQ(App().SavedLevelHashes().size(), 1u) << "the win is recorded once";
  TopResultView()->nextButton->onClick().Invoke();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  RunFrames(30);
  EXPECT_EQ(view.LevelName(), "Idle_2");
  EXPECT_EQ(App().GetLevelName(), "Idle_2");
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressDuringTheWinBadge,
                         ::testing::Values(BadgePress{"Retry", false, &GameView::ResetButton},
                                           BadgePress{"DebugSkip", true, &GameView::SkipButton}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelInterruptionsTest, ARewardEarnedWhileALostLevelReloadsSkipsItOnceItRunsAgain) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}, {"Idle_3", ScriptedGame::RUNS_ON}});
  testing_support::StartSimulatedAds(*harness);
  GameView& view = StartHost({"Idle_1", "Idle_2", "Idle_3"});
  LoadRewardedVideo(view);
  view.SkipButton->onClick().Invoke();
  CurrentGame().SetLose();  // lost in the frame Skip was pressed, before the video covers it
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }));
  ASSERT_TRUE(RunUntil([] { return AdMediationSdk::IsShowing(AdFormat::RewardedVideo); }, 30));
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo, true);

  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  RunFrames(60);
  EXPECT_EQ(view.LevelName(), "Idle_2");
  EXPECT_EQ(App().SavedLevelHashes().size(), 1u) << "the skipped level counts as played, once";
  EXPECT_EQ(TakeJournal(),
            (Strings{"Idle_1:Awake:sim-off", "Idle_1:Begin:fresh", "Idle_1:Awake:sim-off", "Idle_1:End:refresh",
                     "Idle_1:Begin:refresh", "Idle_2:Awake:sim-off", "Idle_1:End:fresh", "Idle_2:Begin:fresh"}));
}

TEST_F(LevelInterruptionsTest, AFullscreenAdPausesTheLevelBehindItAndResumesItAfter) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}});
  testing_support::StartSimulatedAds(*harness);
  GameView& view = StartHost({"Idle_1", "Idle_2"});
  auto* probe = engine::SceneObject::Create("Probe")->AddComponent<PauseProbe>();
  LoadRewardedVideo(view);
  view.SkipButton->onClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return AdMediationSdk::IsShowing(AdFormat::RewardedVideo); }, 30));
  // From now on the level would be lost in its next update, if it had one.
  CurrentGame().outcome = ScriptedGame::LOSES;
  CurrentGame().endAfterFrames = 0;
  RunFrames(120);
  EXPECT_EQ(view.GetState(), State::RUN) << "the level behind the video stands still";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));

  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo, false);  // no reward: the level goes on
  RunFrames(5);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }, 30));
  EXPECT_EQ(view.GetGameResult(), GameView::GameResult::LOSE);
}

TEST_F(LevelInterruptionsTest, TheHintTimeStartsWhenTheNoticeOverTheLevelCloses) {
  UseLevels({{"PinPull_1", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"PinPull_1"});
  ASSERT_TRUE(view.IsDialogShown());
  RunFrames(60);
  UIManager::Instance()->PushView("UI/Views/PlayApartView", UILayer::OVERLAY);
  RunFrames(10 * 60);
  EXPECT_TRUE(view.IsDialogShown()) << "nobody can read the hint behind the notice";

  UIManager::Instance()->PopView(UILayer::OVERLAY);
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY); }, 120));
  RunFrames(5 * 60 - 10);
  EXPECT_TRUE(view.IsDialogShown());
  RunFrames(20);
  EXPECT_FALSE(view.IsDialogShown());
}

// The title sits at the top centre of the 1080 x 2340 reference screen, 190 pixels down.
constexpr const char* TITLE_TAP = R"([
  {"frame": 1, "id": 0, "phase": "began", "x": 540, "y": 2150},
  {"frame": 3, "id": 0, "phase": "ended", "x": 540, "y": 2150}])";

TEST_F(LevelInterruptionsTest, ATapOnTheTitleOpensTheConsoleOnlyInDebugMode) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}});
  StartHost({"Idle_1"});
  harness->PlayScriptText(TITLE_TAP);
  RunFrames(10);
  EXPECT_EQ(App().Terminal(), nullptr);

  App().EnableDebugMode();
  ASSERT_EQ(App().Terminal()->form(), engine::DebugConsole::Form::CLOSED);
  harness->PlayScriptText(TITLE_TAP);
  RunFrames(10);
  EXPECT_EQ(App().Terminal()->form(), engine::DebugConsole::Form::SMALL);
}

}  // namespace
}  // namespace levelhost_test

// The level host's road through a level: swap in, run, badge, result, next level; a loss and its
// reload; Retry and Skip; the fallback level; a level without a game; the title, the hint bubble
// and the report line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ads/AdMediation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/debug/DebugConsole.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/levelhost/LevelHostFixture.h"
#include "platform/ads/AdMediationSdk.h"
#include "sdk/TrackingManager.h"
#include "support/SimulatedAds.h"
#include "support/Succeeded.h"
#include "ui/ResultIcon.h"
#include "ui/ResultView.h"
#include "ui/UIManager.h"

namespace levelhost_test {
namespace {

using State = GameView::State;
using Strings = std::vector<std::string>;

class LevelHostTest : public LevelHostFixture {
 protected:
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
  // The click is invoked directly and not through pointer input, so the helper itself has to check
  // that the button would accept it. A failed assertion leaves only this helper, without the
  // click; the calling test goes on.
  static void Press(engine::Button& button) {
    ASSERT_TRUE(button.IsInteractable()) << button.sceneObject().name() << " cannot be pressed";
    button.onClick().Invoke();
  }
  void StartAds() { testing_support::StartSimulatedAds(*harness); }
  // Each queued event becomes "name=value" in queue order, which lets a test compare the whole
  // sequence at once.
  static Strings TrackedEvents() {
    Strings names;
    for (const auto& event : Ostrak::TrackingManager::Instance()->QueuedEvents())
      names.push_back(event.eventName + "=" + event.value);
    return names;
  }
};

TEST_F(LevelHostTest, AWonLevelShowsTheBadgeThenTheResultViewAndNextSwapsInTheNextLevel) {
  // Win_1 wins in its tenth update, while Win_2 runs on and so stays in place for the checks after
  // the swap.
  UseLevels({{"Win_1", ScriptedGame::WINS}, {"Win_2", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Win_1", "Win_2"});
  EXPECT_EQ(view.LevelName(), "Win_1");
  EXPECT_EQ(Text(view.levelTitle), "LEVEL 1");
  // Taking the journal also empties it, so the later check sees the swap alone.
  EXPECT_EQ(TakeJournal(), (Strings{"Win_1:Awake:sim-off", "Win_1:Begin:fresh"}));

  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }));
  EXPECT_EQ(view.GetGameResult(), GameView::GameResult::WIN);
  EXPECT_TRUE(view.resultIcon->sceneObject().activeSelf());

  ASSERT_TRUE(RunUntil([&] { return TopResultView() != nullptr; }));
  EXPECT_EQ(view.GetState(), State::RESULT);
  EXPECT_FALSE(view.resultIcon->sceneObject().activeSelf());
  // The position has already moved from 0 to 1 here, although Win_1 is still the loaded scene.
  EXPECT_EQ(App().LevelIndexPos(), 1) << "the won level is recorded before Next";
  EXPECT_EQ(App().SavedLevelHashes().size(), 1u);
  // The next level is already named as loading while the result view is up; the scene list below
  // shows that it has not joined yet.
  EXPECT_EQ(view.LoadingLevelName(), "Win_2");
  EXPECT_EQ(view.EndContentID(), "END_WIN_1");

  ResultView& result = *TopResultView();
  ASSERT_TRUE(RunUntil([&] { return result.nextButton->IsInteractable(); }));
  EXPECT_EQ(Text(result.endContent), "END_WIN_1") << "no closing text in the table shows its identifier";
  EXPECT_EQ(LevelScenes(), (Strings{"Win_1"})) << "the next level waits, held, until Next";
  Press(*result.nextButton);

  ASSERT_TRUE(RunUntilRunning("Win_2"));
  EXPECT_EQ(TopResultView(), nullptr);
  EXPECT_EQ(LevelScenes(), (Strings{"Win_2"}));
  EXPECT_TRUE(engine::physics::Physics::autoSimulation());
  EXPECT_TRUE(engine::physics2d::Physics2D::autoSimulation());
  // The order is the point: the new level awakes with both simulations off, the old game ends, and
  // only then does the new one begin. Both entries say "fresh" because the level changes.
  EXPECT_EQ(TakeJournal(), (Strings{"Win_2:Awake:sim-off", "Win_1:End:fresh", "Win_2:Begin:fresh"}));
  EXPECT_EQ(Text(view.levelTitle), "LEVEL 2");
  // The number in the event name counts levels from 1 and the value is the scene name. Win_2 has
  // an attempt but no completion, since it never ends.
  EXPECT_EQ(TrackedEvents(), (Strings{"level_attempts_1=Win_1", "completed_level_1=Win_1", "level_attempts_2=Win_2"}));
}

TEST_F(LevelHostTest, ALostLevelShowsTheLoseBadgeAndReloadsTheSameLevel) {
  // Win_2 gives the host another level it could wrongly move on to after the loss.
  UseLevels({{"Lose_1", ScriptedGame::LOSES}, {"Win_2", ScriptedGame::WINS}});
  GameView& view = StartHost({"Lose_1", "Win_2"});
  // Drops the entries of the first start, leaving only those of the reload to compare.
  TakeJournal();
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }));
  EXPECT_EQ(view.GetGameResult(), GameView::GameResult::LOSE);
  ASSERT_TRUE(RunUntil([&] { return view.IsLoadingLevel(); }));
  EXPECT_EQ(view.LoadingLevelName(), "Lose_1");
  ASSERT_TRUE(RunUntilRunning("Lose_1"));
  // A reload ends the old copy and begins the new one with the refresh flag set, unlike a move to
  // the next level.
  EXPECT_EQ(TakeJournal(), (Strings{"Lose_1:Awake:sim-off", "Lose_1:End:refresh", "Lose_1:Begin:refresh"}));
  EXPECT_TRUE(App().SavedLevelHashes().empty());
  EXPECT_EQ(TopResultView(), nullptr);
  EXPECT_EQ(LevelScenes(), (Strings{"Lose_1"}));
}

TEST_F(LevelHostTest, RetryReloadsTheLevelAndIsIgnoredWhileALoadRuns) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Idle_1"});
  TakeJournal();
  Press(*view.ResetButton);
  // The load counts as running within the press itself, with no frame in between, so the two
  // further requests below both meet a load under way.
  EXPECT_TRUE(view.IsLoadingLevel());
  view.RefreshLevel();
  Press(*view.ResetButton);
  ASSERT_TRUE(RunUntilRunning("Idle_1"));
  // A second reload that had only been put off would show in the journal during these extra
  // frames.
  RunFrames(30);
  EXPECT_EQ(TakeJournal(), (Strings{"Idle_1:Awake:sim-off", "Idle_1:End:refresh", "Idle_1:Begin:refresh"}))
      << "one reload for three presses";
  EXPECT_EQ(view.GetState(), State::RUN) << "the swap's gap is no lost level";
  EXPECT_EQ(LevelScenes(), (Strings{"Idle_1"}));
}

TEST_F(LevelHostTest, SkipPlaysARewardedVideoAndOnRewardMovesOnWithoutAResultView) {
  // Neither level ends by itself, so only Skip can bring Idle_2.
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}});
  StartAds();
  GameView& view = StartHost({"Idle_1", "Idle_2"});
  EXPECT_FALSE(view.SkipButton->IsInteractable()) << "no video has loaded yet";

  // The ad is driven by hand: wait until a load is asked for, answer it, and then give the button
  // up to 30 frames to notice.
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsLoading(Platform::AdFormat::RewardedVideo); }, 600));
  Platform::AdMediationSdk::AnswerLoad(Platform::AdFormat::RewardedVideo);
  ASSERT_TRUE(RunUntil([&] { return view.SkipButton->IsInteractable(); }, 30));

  // A video closed early earns nothing: the level stays and so does a disabled Skip.
  Press(*view.SkipButton);
  // Skip turns itself off at the press, before the video shows, so it cannot be pressed twice for
  // one video.
  EXPECT_FALSE(view.SkipButton->IsInteractable());
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsShowing(Platform::AdFormat::RewardedVideo); }, 30));
  // The false means that no reward was earned.
  Platform::AdMediationSdk::CloseShownAd(Platform::AdFormat::RewardedVideo, false);
  // Gives a wrongly granted skip time to start before the checks that nothing moved.
  RunFrames(30);
  EXPECT_EQ(view.LevelName(), "Idle_1");
  EXPECT_FALSE(view.IsLoadingLevel());
  EXPECT_TRUE(App().SavedLevelHashes().empty());
  EXPECT_FALSE(view.SkipButton->IsInteractable());

  // A new video is requested after the first one closes, and Skip stays disabled until that load
  // is answered.
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsLoading(Platform::AdFormat::RewardedVideo); }, 600));
  Platform::AdMediationSdk::AnswerLoad(Platform::AdFormat::RewardedVideo);
  ASSERT_TRUE(RunUntil([&] { return view.SkipButton->IsInteractable(); }, 30));
  Press(*view.SkipButton);
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsShowing(Platform::AdFormat::RewardedVideo); }, 30));
  // This time the reward is earned, and the level changes without a press on Next.
  Platform::AdMediationSdk::CloseShownAd(Platform::AdFormat::RewardedVideo, true);
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  EXPECT_EQ(App().SavedLevelHashes().size(), 1u) << "a skipped level counts as played";
  EXPECT_EQ(TopResultView(), nullptr);
  EXPECT_EQ(LevelScenes(), (Strings{"Idle_2"}));
}

TEST_F(LevelHostTest, ARewardForALevelThatEndedMeanwhileSkipsNothingMore) {
  // The third level makes one step too many visible: a win and a skip together would end on
  // Idle_3.
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}, {"Idle_3", ScriptedGame::RUNS_ON}});
  StartAds();
  GameView& view = StartHost({"Idle_1", "Idle_2", "Idle_3"});
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsLoading(Platform::AdFormat::RewardedVideo); }, 600));
  Platform::AdMediationSdk::AnswerLoad(Platform::AdFormat::RewardedVideo);
  ASSERT_TRUE(RunUntil([&] { return view.SkipButton->IsInteractable(); }, 30));
  Press(*view.SkipButton);
  App().GetCurrentGame()->SetWin();  // won in the frame Skip was pressed, before the video covers it
  ASSERT_TRUE(RunUntil([] { return Platform::AdMediationSdk::IsShowing(Platform::AdFormat::RewardedVideo); }, 30));
  // The reward arrives for Idle_1, which has already been won and is on its way to the result.
  Platform::AdMediationSdk::CloseShownAd(Platform::AdFormat::RewardedVideo, true);
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::RESULT; }));
  RunFrames(30);
  // Were the reward counted as well, two levels would be recorded here and the current name below
  // would be Idle_3.
  EXPECT_EQ(App().SavedLevelHashes().size(), 1u) << "only the won level";
  EXPECT_EQ(App().GetLevelName(), "Idle_2");
}

TEST_F(LevelHostTest, InDebugModeSkipMovesOnAtOnceAndTheLastLevelWrapsAround) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Idle_1", "Idle_2"});
  // No ads are started in this test, so Skip can be usable further down only because of debug
  // mode.
  App().EnableDebugMode();
  view.NextLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  EXPECT_TRUE(view.SkipButton->IsInteractable());
  Press(*view.SkipButton);
  // Idle_2 is the last of two levels, so skipping it leads back to the first.
  ASSERT_TRUE(RunUntilRunning("Idle_1"));
  EXPECT_TRUE(App().SavedLevelHashes().empty()) << "the wrap started everything again";
}

TEST_F(LevelHostTest, ALevelWithoutAGameShowsTheLoseBadgeAndReloadsWithoutPilingUpScenes) {
  UseLevels({{"Empty_1", -1}});
  // The report lies in the fixture's temporary folder, beside the level files.
  const auto report = levels.path() / "report.jsonl";
  ASSERT_TRUE(testing_support::Succeeded(engine::RunReport::Open(report.string())));
  GameView& view = StartHost({"Empty_1"});
  EXPECT_EQ(App().GetCurrentGame(), nullptr);
  // With no game to wait for, the loss has to come almost at once, hence the limit of 10 frames.
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }, 10));
  EXPECT_EQ(view.GetGameResult(), GameView::GameResult::LOSE);
  // Two full reloads: if each left its old scene behind, three copies of Empty_1 would be listed
  // below instead of one.
  for (int reload = 0; reload < 2; ++reload) {
    ASSERT_TRUE(RunUntil([&] { return view.IsLoadingLevel(); }));
    // Waiting for the load to end as well keeps the next round from counting the same load twice.
    ASSERT_TRUE(RunUntil([&] { return !view.IsLoadingLevel(); }));
  }
  EXPECT_EQ(LevelScenes(), (Strings{"Empty_1"}));
  engine::RunReport::Close();
  std::ifstream in(report);
  std::string line;
  // Only the first line is read, because the level is lost again after a reload and may have
  // written more.
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(engine::Json::parse(line)["result"], "LOSE");
}

TEST_F(LevelHostTest, ALevelTheBuildLacksIsReplacedByTheFallbackLevel) {
  UseLevels({{"PinPull_1", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Missing_4"});
  // The two names differ on purpose: the host reports the level that plays, while the application
  // keeps the one the sequence asked for.
  EXPECT_EQ(view.LevelName(), "PinPull_1");
  EXPECT_EQ(App().GetLevelName(), "Missing_4");
}

// One way to spoil a level file. The name becomes the suffix of the test's name, so it may hold
// only letters, digits and underscores.
struct BrokenScene {
  const char* name;
  const char* content;  // none: the file is missing
  // Text that the single log line about the failed load must contain.
  const char* fault;
};

class ABrokenLevelScene : public LevelHostFixture, public ::testing::WithParamInterface<BrokenScene> {};

// One behaviour for every level scene that cannot be played: reported once, with the file, the
// member and the fault, and the fallback level plays in its place, also on every retry.
TEST_P(ABrokenLevelScene, IsReportedOnceAndTheFallbackLevelPlaysInItsPlace) {
  UseLevels({{"PinPull_1", ScriptedGame::RUNS_ON}, {"Broken_1", ScriptedGame::RUNS_ON}});
  // Broken_1 is first written as a good level and then overwritten or removed, so it stays in the
  // build list and fails only when it is loaded. Missing_4 in the test above was never in the
  // list.
  const auto file = levels.path() / "Broken_1.json";
  if (GetParam().content)
    std::ofstream(file) << GetParam().content;
  else
    std::filesystem::remove(file);
  GameView& view = StartHost({"Broken_1"});
  EXPECT_EQ(view.LevelName(), "PinPull_1");
  EXPECT_EQ(LevelScenes(), (Strings{"PinPull_1"}));
  // The retries come before the reports are counted, so one repeated on each retry would make
  // three instead of one.
  for (int retry = 0; retry < 2; ++retry) {
    view.RefreshLevel();
    // The fallback level is already running, so the wait for the load to start comes first;
    // without it the next wait could pass before the retry had begun.
    ASSERT_TRUE(RunUntil([&] { return view.IsLoadingLevel(); }, 5));
    ASSERT_TRUE(RunUntilRunning("PinPull_1"));
  }
  // One more second of frames, to show that the fallback is not itself taken for a lost level and
  // reloaded.
  RunFrames(60);
  EXPECT_EQ(view.GetState(), State::RUN) << "the fallback level runs on";
  Strings reports;
  for (const std::string& line : log.Lines())
    if (line.find("Level Broken_1 did not load") != std::string::npos) reports.push_back(line);
  ASSERT_EQ(reports.size(), 1u) << "reported once";
  EXPECT_NE(reports[0].find("Broken_1.json"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find(GetParam().fault), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("PinPull_1 plays in its place"), std::string::npos) << reports[0];
  // TearDown fails on any entry of warning level or above, so the expected errors are removed once
  // they have been checked.
  log.entries.clear();  // the errors this test wants
}

// The three cases are an array that is never closed, a component type nobody registered, and a
// file that is gone. For the second, the expected text also pins the path to the member,
// objects[0].components[0]. The function at the end names each test after its case, as in
// "Malformed".
INSTANTIATE_TEST_SUITE_P(
    Faults, ABrokenLevelScene,
    ::testing::Values(BrokenScene{"Malformed", "{\"type\": \"Scene\", \"objects\": [", "malformed JSON"},
                      BrokenScene{
                          "UnknownComponent",
                          R"({"type": "Scene", "objects": [{"name": "Game", "components": [{"type": "NoSuchGame"}]}]})",
                          "objects[0].components[0]: unknown component type \"NoSuchGame\""},
                      BrokenScene{"Missing", nullptr, "Broken_1.json"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelHostTest, WithoutAPlayableFallbackLevelTheGameStopsInsteadOfLooping) {
  UseLevels({{"PinPull_1", ScriptedGame::RUNS_ON}, {"Broken_1", ScriptedGame::RUNS_ON}});
  // A lone brace is malformed JSON, so the fallback level fails in the same way as the level it
  // should replace.
  for (const char* name : {"PinPull_1.json", "Broken_1.json"}) std::ofstream(levels.path() / name) << "{";
  // These are the steps of StartHost done by hand, because StartHost expects the host to reach
  // RUN, and here no level ever runs.
  App().LoadData();
  App().GenerateLevelList({"Broken_1"});
  UIManager::Instance()->PushView("UI/Views/GameView", UILayer::FOREGROUND,
                                  [this](UIView* view) { host = dynamic_cast<GameView*>(view); });
  ASSERT_TRUE(RunUntil([this] { return host != nullptr; }, 10));
  host->Begin();
  host->SetReady();
  ASSERT_TRUE(RunUntil([] { return engine::Application::quitRequested(); }, 1200));
  // The nonzero code lets whoever started the program tell this stop from a normal quit.
  EXPECT_EQ(engine::Application::exitCode(), 1);
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("The fallback level PinPull_1 did not load, so the game cannot go on") != std::string::npos;
  }));
  log.entries.clear();  // the errors this test wants
}

TEST_F(LevelHostTest, EveryFinishedLevelWritesOneReportLineWhenItsBadgeStarts) {
  // One level for each result, so both values appear in the report.
  UseLevels({{"Win_1", ScriptedGame::WINS}, {"Lose_2", ScriptedGame::LOSES}});
  const auto report = levels.path() / "report.jsonl";
  ASSERT_TRUE(testing_support::Succeeded(engine::RunReport::Open(report.string())));
  GameView& view = StartHost({"Win_1", "Lose_2"});
  ASSERT_TRUE(RunUntil([&] { return TopResultView() && TopResultView()->nextButton->IsInteractable(); }));
  Press(*TopResultView()->nextButton);
  ASSERT_TRUE(RunUntilRunning("Lose_2"));
  // The second line is due when this badge starts. Closing the report right here keeps the reload
  // of Lose_2 from adding a third.
  ASSERT_TRUE(RunUntil([&] { return view.GetState() == State::SHOW_ICON; }));
  engine::RunReport::Close();

  std::ifstream in(report);
  std::vector<engine::Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["level"], "Win_1");
  EXPECT_EQ(lines[0]["result"], "WIN");
  EXPECT_EQ(lines[1]["level"], "Lose_2");
  EXPECT_EQ(lines[1]["result"], "LOSE");
  for (const auto& entry : lines) {
    // The game ends in its tenth update; the badge starts in the host's next check.
    EXPECT_GE(entry["frames"].get<int>(), 10) << entry.dump();
    // The upper bound leaves two frames of slack after the tenth update; a count carried over from
    // the level before would exceed it.
    EXPECT_LE(entry["frames"].get<int>(), 12) << entry.dump();
  }
}

TEST_F(LevelHostTest, TheHintBubbleShowsTheLevelsHintForFiveSecondsAndNotAgainOnARetryWithoutText) {
  UseLevels({{"PinPull_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"PinPull_1", "Idle_2"});
  EXPECT_TRUE(view.IsDialogShown());
  EXPECT_EQ(Text(view.dialogContent), "Tap a pin to pull it out. Help her reach her sweetheart!");
  // The checks bracket five seconds at 60 frames each: after 290 frames the bubble is still up,
  // and after 310 it is gone.
  RunFrames(5 * 60 - 10);
  EXPECT_TRUE(view.IsDialogShown());
  RunFrames(20);
  EXPECT_FALSE(view.IsDialogShown());

  view.RefreshLevel();
  ASSERT_TRUE(RunUntilRunning("PinPull_1"));
  EXPECT_TRUE(view.IsDialogShown()) << "a hint with text shows again on a retry";

  // Debug mode lets NextLevel move on at once, without a video.
  App().EnableDebugMode();
  view.NextLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  EXPECT_EQ(Text(view.dialogContent), "IDLE_2") << "without text the identifier shows";
  // Lets the bubble of Idle_2 run out first, so that if it were shown after the retry, the retry
  // would have opened it.
  RunFrames(5 * 60 + 10);
  view.RefreshLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  // The bubble's text is already "IDLE_2", and a bare identifier is not shown a second time, while
  // the hint with real text above was.
  EXPECT_FALSE(view.IsDialogShown()) << "the bubble still holds it";
}

TEST_F(LevelHostTest, AGameCanShowItsOwnTextInTheBubble) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Idle_1"});
  // Six seconds outlast the five that the level's own hint stays up, so the bubble is closed
  // before the game speaks.
  RunFrames(6 * 60);
  ASSERT_FALSE(view.IsDialogShown());
  // The game reaches the bubble through this callback, and the text is there at once, without a
  // frame in between.
  App().GetCurrentGame()->dialogTriggerAction("Mind the gap!");
  EXPECT_TRUE(view.IsDialogShown());
  EXPECT_EQ(Text(view.dialogContent), "Mind the gap!");
}

TEST_F(LevelHostTest, HideHudAndShowHudTakeTheControlsAwayAndBringThemBack) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Idle_1"});
  App().EnableDebugMode();
  engine::DebugConsole& console = *App().Terminal();
  // Console commands act immediately, so the checks follow without running a frame.
  ASSERT_TRUE(console.Execute("hide_hud"));
  // The title is emptied, while the buttons and the bubble are switched off as objects. Bringing
  // the controls back must therefore restore the text too.
  EXPECT_EQ(Text(view.levelTitle), "");
  EXPECT_FALSE(view.SkipButton->sceneObject().activeSelf());
  EXPECT_FALSE(view.ResetButton->sceneObject().activeSelf());
  EXPECT_FALSE(view.dialogAnimator->sceneObject().activeSelf());
  ASSERT_TRUE(console.Execute("show_hud"));
  EXPECT_EQ(Text(view.levelTitle), "LEVEL 1");
  EXPECT_TRUE(view.SkipButton->sceneObject().activeSelf());
  EXPECT_TRUE(view.ResetButton->sceneObject().activeSelf());
  EXPECT_TRUE(view.dialogAnimator->sceneObject().activeSelf());
}

TEST_F(LevelHostTest, GotoPlaysTheChosenSceneUnderItsNumberAfterTheResult) {
  UseLevels({{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}, {"Idle_3", ScriptedGame::RUNS_ON}});
  GameView& view = StartHost({"Idle_1", "Idle_2", "Idle_3"});
  App().EnableDebugMode();
  // Idle_1 never ends by itself, so the result view that follows comes from the command. Its
  // arguments are the scene and the number to show.
  ASSERT_TRUE(App().Terminal()->Execute("goto Idle_3 42"));
  ASSERT_TRUE(RunUntil([&] { return TopResultView() && TopResultView()->nextButton->IsInteractable(); }));
  Press(*TopResultView()->nextButton);
  ASSERT_TRUE(RunUntilRunning("Idle_3"));
  // Idle_3 is third in the sequence, so without the given number the title would read "LEVEL 3".
  EXPECT_EQ(Text(view.levelTitle), "LEVEL 42");
}

TEST_F(LevelHostTest, AfterTheLastLevelTheResultViewSaysComeBackTomorrowAndNextStaysDisabled) {
  // With a single level in the sequence, the first win is also the last.
  UseLevels({{"Win_1", ScriptedGame::WINS}});
  GameView& view = StartHost({"Win_1"});
  ASSERT_TRUE(RunUntil([&] { return TopResultView() != nullptr; }));
  // Time in which Next could become usable, as it does after other wins, so that the check below
  // means it stays disabled.
  RunFrames(60);
  EXPECT_EQ(view.EndContentID(), "UI_COMEBACKTOMOROW");
  EXPECT_EQ(Text(TopResultView()->endContent), "You've finished every level! Come back tomorrow for more.");
  EXPECT_FALSE(TopResultView()->nextButton->IsInteractable());
  // No next level is prepared behind the result view, unlike after a win in the middle of the
  // sequence.
  EXPECT_FALSE(view.IsLoadingLevel());
  EXPECT_TRUE(App().SavedLevelHashes().empty()) << "the last level is not recorded";
}

}  // namespace
}  // namespace levelhost_test

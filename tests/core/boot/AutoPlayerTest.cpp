// The autoplayer on the real boot scene with fixture levels: it plays each level's solution as
// the level begins, gets a first-run notice out of the way (retrying the level the notice cut
// short), moves on through the result view's Next, and leaves a level without solution alone.
#include <gtest/gtest.h>

#include <fstream>

#include "core/boot/BootRun.h"
#include "core/boot/HeldBackend.h"
#include "core/boot/TapGame.h"
#include "core/AutoPlayer.h"
#include "core/Boot.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "platform/ads/AdMediationSdk.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/UpdateView.h"

namespace boot_test {
namespace {

using testing_support::TempFolder;

std::vector<engine::Json> LevelLines(const std::filesystem::path& report) {
  std::ifstream in(report);
  std::vector<engine::Json> lines;
  for (std::string line; std::getline(in, line);) {
    engine::Json parsed = engine::Json::parse(line);
    if (parsed.contains("level")) lines.push_back(std::move(parsed));
  }
  return lines;
}

TEST(AutoPlayer, PlaysTheLevelsOneAfterTheOtherPastTheFirstRunNotice) {
  TempFolder data;
  const auto report = data.path() / "report.jsonl";
  // The packaged configuration starts with these two.
  BootRun run(data.path(),
              {.reportFile = report.string(), .autoplay = true, .levels = {{"PinPull_1", 3}, {"RoadCross_1", 2}}});
  ASSERT_TRUE(run.RunUntil([&] { return LevelLines(report).size() >= 2; }, 60 * 60));
  const std::vector<engine::Json> levels = LevelLines(report);
  EXPECT_EQ(levels[0].at("level"), "PinPull_1");
  EXPECT_EQ(levels[0].at("result"), "WIN");
  EXPECT_EQ(levels[1].at("level"), "RoadCross_1");
  EXPECT_EQ(levels[1].at("result"), "WIN");
  EXPECT_TRUE(Ostrak::OfflineData::GetBool(Ostrak::SaveString::PLAY_APART)) << "the notice came";
  EXPECT_TRUE(UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY)) << "and was closed";
  EXPECT_TRUE(run.RunUntil([] { return GameApplication::Instance()->SavedLevelHashes().size() == 2; }, 60 * 5))
      << "both levels recorded once their results are in";
  const AutoPlayer* player = run.world().FindObjectOfType<AutoPlayer>();
  ASSERT_NE(player, nullptr);
  // Whether the first-run notice cuts the first level's first try short depends on when the boot's
  // real-time wait ends against the frames, so the first level is started once or twice.
  EXPECT_GE(player->SolutionsStarted(), 2);
  EXPECT_LE(player->SolutionsStarted(), 3);
}

TEST(AutoPlayer, ClosesAShownInterstitialOnceItsCloseButtonShows) {
  TempFolder data;
  const auto report = data.path() / "report.jsonl";
  HeldBackend backend;
  backend.levels = {"PinPull_1", "RoadCross_1"};
  backend.delayLoadInterstitial = 0;
  BootRun run(data.path(), {.offline = false,
                            .gameInfoOverrides = backend.GameInfoOverrides(),
                            .reportFile = report.string(),
                            .autoplay = true,
                            .levels = {{"PinPull_1", 1}, {"RoadCross_1", 1}}});
  Ostrak::OfflineData::SetBool(Ostrak::SaveString::PLAY_APART, true);  // not the first run
  // A network that fills every request and lets no shown ad end by itself.
  Platform::AdMediationSdk::SetScripted(true);
  run.beforeFrame = [&] {
    backend.Poll();
    for (auto format :
         {Platform::AdFormat::Banner, Platform::AdFormat::Interstitial, Platform::AdFormat::RewardedVideo})
      if (Platform::AdMediationSdk::IsLoading(format)) Platform::AdMediationSdk::AnswerLoad(format);
  };
  ASSERT_TRUE(run.RunUntil([&] { return LevelLines(report).size() >= 2; }, 60 * 60));
  EXPECT_EQ(Platform::AdMediationSdk::CallsOf(Platform::AdCall::Kind::ShowInterstitial).size(), 1u);
  EXPECT_FALSE(Platform::AdMediationSdk::IsShowing(Platform::AdFormat::Interstitial)) << "closed by its button";
  EXPECT_EQ(LevelLines(report)[1].at("level"), "RoadCross_1");
}

// A backend that names a newer store build puts the update view over every fresh level.
TEST(AutoPlayer, ClosesTheUpdateViewAndPlaysOn) {
  TempFolder data;
  const auto report = data.path() / "report.jsonl";
  HeldBackend backend;
  backend.levels = {"PinPull_1", "RoadCross_1"};
  backend.storeBuild = "99";
  BootRun run(data.path(), {.offline = false,
                            .gameInfoOverrides = backend.GameInfoOverrides(),
                            .reportFile = report.string(),
                            .autoplay = true,
                            .levels = {{"PinPull_1", 2}, {"RoadCross_1", 2}}});
  Ostrak::OfflineData::SetBool(Ostrak::SaveString::PLAY_APART, true);  // not the first run
  bool updateViewSeen = false;
  run.beforeFrame = [&] {
    backend.Poll();
    if (UIManager* views = UIManager::Instance(); views && views->GetActiveView<UpdateView>(UILayer::FOREGROUND))
      updateViewSeen = true;
  };
  ASSERT_TRUE(run.RunUntil([&] { return LevelLines(report).size() >= 2; }, 60 * 60));
  EXPECT_TRUE(updateViewSeen);
  EXPECT_EQ(LevelLines(report)[0].at("result"), "WIN");
  EXPECT_EQ(LevelLines(report)[1].at("level"), "RoadCross_1");
}

TEST(AutoPlayer, LeavesALevelWithoutSolutionAlone) {
  TempFolder data;
  BootRun run(data.path(), {.autoplay = true, .levels = {{"PinPull_1", 1, false}}});
  Ostrak::OfflineData::SetBool(Ostrak::SaveString::PLAY_APART, true);  // not the first run
  ASSERT_TRUE(run.RunUntilBootFinished());
  run.RunFrames(60 * 5);
  const auto* game = dynamic_cast<const BootTest::TapGame*>(GameApplication::Instance()->GetCurrentGame());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->runState, BaseGame::BaseGame::RunState::RUNNING);
  EXPECT_EQ(game->taps, 0);
  EXPECT_EQ(run.world().FindObjectOfType<AutoPlayer>()->SolutionsStarted(), 0);
}

TEST(AutoPlayer, FindsTheSolutionBesideTheScene) {
  EXPECT_EQ(AutoPlayer::SolutionScriptFor("/levels/Stencil_2.json"), "/levels/Stencil_2.solution.json");
}

}  // namespace
}  // namespace boot_test

// The update offer: the level host asks the version checker when a different level begins, waits
// for a check that is still running, and never asks on a retry.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "engine/core/SceneObject.h"
#include "core/levelhost/LevelHostFixture.h"
#include "core/levelhost/StoreBuildServer.h"
#include "sdk/GameInfo.h"
#include "sdk/NewVersionChecker.h"
#include "support/NetworkFrames.h"
#include "ui/UIManager.h"

namespace levelhost_test {
namespace {

std::string Base64(const std::string& text) {
  // Four characters for each started group of three bytes, plus one for the zero that
  // EVP_EncodeBlock writes at the end. Four bytes of text give 4 * ((4 + 2) / 3) + 1 = 9.
  std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The returned length leaves out the closing zero, so this cuts it off; otherwise it would stay
  // in the string as a character.
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

// Runs the real checker component against a loopback server. The server member is built before
// SetUp runs, so its port is already known when the address is put together. SetUp only prepares
// the checker: each test starts the check itself, because the moment at which it starts is what
// the tests vary.
class NewVersionTest : public LevelHostFixture {
 protected:
  void SetUp() override {
    LevelHostFixture::SetUp();
    checker = engine::SceneObject::Create("NewVersionChecker")->AddComponent<Ostrak::NewVersionChecker>();
    gameInfo = std::make_shared<Ostrak::GameInfo>();
    gameInfo->apiURL = Base64(server.BaseAddress());
    gameInfo->ostrakToken = "test-token";
    gameInfo->buildNumber = "1";
    UseLevels(
        {{"Idle_1", ScriptedGame::RUNS_ON}, {"Idle_2", ScriptedGame::RUNS_ON}, {"Idle_3", ScriptedGame::RUNS_ON}});
  }

  // The host's own view stays at the bottom of the layer, so an open offer makes two views. The
  // size is tested first, which keeps back() away from an empty list.
  bool UpdateViewShown() const {
    const auto views = ViewsOn(UILayer::FOREGROUND);
    return views.size() == 2 && views.back() == "UpdateView";
  }

  // The 7 in this answer is higher than the buildNumber "1" set above, which is what makes the
  // store's build the newer one.
  StoreBuildServer server{R"({"message": "7"})"};
  Ostrak::NewVersionChecker* checker = nullptr;
  std::shared_ptr<Ostrak::GameInfo> gameInfo;
};

TEST_F(NewVersionTest, ANewerBuildIsOfferedWhenTheNextLevelBeginsButNotOnARetry) {
  GameView& view = StartHost({"Idle_1", "Idle_2", "Idle_3"});
  checker->StartCheckingNewVersion(gameInfo);
  // The answer comes over loopback: wait in real time, however fast frames run.
  ASSERT_TRUE(testing_support::RunFramesUntil(
      harness->world(), [&] { return !checker->IsChecking(); }, std::chrono::seconds(10)));
  ASSERT_TRUE(checker->HasNewVersionOnStore());

  // A retry begins the same level again: it must neither show the offer nor use it up, so the
  // checker still reports the new version afterwards.
  view.RefreshLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_1"));
  RunFrames(30);
  EXPECT_EQ(ViewsOn(UILayer::FOREGROUND), std::vector<std::string>{"GameView"});
  EXPECT_TRUE(checker->HasNewVersionOnStore());

  App().EnableDebugMode();
  view.NextLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  ASSERT_TRUE(RunUntil([&] { return UpdateViewShown(); }, 60));
  EXPECT_FALSE(checker->HasNewVersionOnStore()) << "offered once";
  RunFrames(30);
  EXPECT_FALSE(view.sceneObject().activeSelf()) << "the update view covers the host";

  UIManager::Instance()->PopView(UILayer::FOREGROUND);
  ASSERT_TRUE(RunUntil([&] { return view.sceneObject().activeSelf(); }, 60));
  EXPECT_EQ(view.GetState(), GameView::State::RUN);
  view.NextLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_3"));
  RunFrames(30);
  // The offer was used up when Idle_2 began, so Idle_3 begins without one.
  EXPECT_FALSE(UpdateViewShown());
}

TEST_F(NewVersionTest, ACheckStillRunningWhenALevelBeginsIsWaitedFor) {
  GameView& view = StartHost({"Idle_1", "Idle_2"});
  // Held before the check starts; otherwise the answer could arrive before Idle_2 begins and there
  // would be nothing to wait for.
  server.HoldAnswers();
  checker->StartCheckingNewVersion(gameInfo);
  App().EnableDebugMode();
  view.NextLevel();
  ASSERT_TRUE(RunUntilRunning("Idle_2"));
  ASSERT_TRUE(checker->IsChecking());
  RunFrames(20);
  EXPECT_FALSE(UpdateViewShown());
  server.ReleaseAnswers();
  ASSERT_TRUE(testing_support::RunFramesUntil(
      harness->world(), [&] { return UpdateViewShown(); }, std::chrono::seconds(10)));
}

}  // namespace
}  // namespace levelhost_test

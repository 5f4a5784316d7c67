/*
 * Checks when the store's build number counts as a new version and when the checker asks again. A
 * check starts a request, and IsChecking() holds until it ends, so the tests run frames until it
 * falls. A comparison of two numbers settles the matter for the run, while a failed request or an
 * answer without a number leaves it open. The answers come from the development backend or, where
 * they must be malformed, from a scripted one.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "sdk/NewVersionChecker.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ScriptedBackend.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::NewVersionChecker;

class NewVersionCheckerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    checker = engine::SceneObject::Create("VersionChecker")->AddComponent<NewVersionChecker>();
  }
  // Also returns at once when the checker declines to start, since IsChecking() is then false from
  // the beginning.
  void Check(const std::shared_ptr<Ostrak::GameInfo>& gameInfo) {
    checker->StartCheckingNewVersion(gameInfo);
    ASSERT_TRUE(RunUntil([&] { return !checker->IsChecking(); }));
  }
  NewVersionChecker* checker = nullptr;
};

TEST_F(NewVersionCheckerTest, ANewerStoreBuildIsFoundOnceAndForAll) {
  DevServer server(dataDir());
  server.WriteContent("store-build.json", R"({"buildNumber": 2})");  // this build is 1
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  checker->StartCheckingNewVersion(gameInfo);
  EXPECT_TRUE(checker->IsChecking());
  // If it started a second request, nothing here would count it; what is checked is that the first
  // still ends with its result.
  checker->StartCheckingNewVersion(gameInfo);  // ignored while one runs
  ASSERT_TRUE(RunUntil([&] { return !checker->IsChecking(); }));
  EXPECT_TRUE(checker->IsNewVersionChecked());
  EXPECT_TRUE(checker->HasNewVersionOnStore());

  // The reset takes back the result but not the fact that a comparison was made, so the next start
  // does nothing.
  checker->ResetChecker();
  EXPECT_FALSE(checker->HasNewVersionOnStore());
  checker->StartCheckingNewVersion(gameInfo);
  EXPECT_FALSE(checker->IsChecking()) << "a comparison was made already";
}

// This build is 1, so a store build of 1 or 0 is not newer. The check still counts as made.
TEST_F(NewVersionCheckerTest, TheSameOrAnOlderStoreBuildIsNoNewVersion) {
  DevServer server(dataDir());
  for (const char* storeBuild : {"1", "0"}) {
    server.WriteContent("store-build.json", std::string(R"({"buildNumber": )") + storeBuild + "}");
    // A finished comparison blocks further ones, so the second store build needs a new run and a
    // new checker.
    Restart();
    checker = engine::SceneObject::Create("VersionChecker")->AddComponent<NewVersionChecker>();
    Check(GameInfoFor(server.BaseAddress()));
    EXPECT_TRUE(checker->IsNewVersionChecked()) << storeBuild;
    EXPECT_FALSE(checker->HasNewVersionOnStore()) << storeBuild;
  }
}

TEST_F(NewVersionCheckerTest, AnswersWithoutTwoNumbersLeaveItToALaterCheck) {
  // The handler refers to this variable, so assigning to it changes the next reply. That is done
  // between checks, when no request is under way.
  std::string answer = MessageBody("soon");
  ScriptedBackend backend([&](const ScriptedRequest&) { return ScriptedReply{200, answer}; });
  const auto gameInfo = GameInfoFor(backend.BaseAddress());
  Check(gameInfo);
  EXPECT_FALSE(checker->IsNewVersionChecked());
  answer = "{broken";
  Check(gameInfo);
  EXPECT_FALSE(checker->IsNewVersionChecked());
  EXPECT_TRUE(Logged("[NewVersionChecker]"));
  // The same checker now gets a number, and 7 is newer than 1. Had either earlier answer counted
  // as a comparison, no third request would have been sent.
  answer = MessageBody("7");
  Check(gameInfo);
  EXPECT_TRUE(checker->HasNewVersionOnStore());
  ASSERT_EQ(backend.requests().size(), 3u);
  EXPECT_EQ(backend.requests()[0].path, "/rc/build");
  EXPECT_EQ(backend.requests()[0].body, R"({"bundleId":"com.ostrak.puzzles","platform":"android"})");
}

// A failed connection ends the check and leaves both flags down, so the matter stays open for a
// later try.
TEST_F(NewVersionCheckerTest, AnUnreachableBackendIsLoggedAndChangesNothing) {
  Check(GameInfoFor("http://127.0.0.1:1/"));
  EXPECT_FALSE(checker->IsNewVersionChecked());
  EXPECT_FALSE(checker->HasNewVersionOnStore());
  EXPECT_TRUE(Logged("[Ostrak]Error: "));
}

}  // namespace
}  // namespace services_test

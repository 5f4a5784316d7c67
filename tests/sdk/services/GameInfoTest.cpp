/*
 * Checks how a run's GameInfo comes about: the shipped asset first, then the members named in an
 * optional JSON file on top. LoadWith() passes the file through the application's configuration,
 * as a command line would, and returns the record or the reason for a refusal. The tests cover the
 * asset alone, a partial override, the files that are refused, and that a refused override leaves
 * the record as it was.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "sdk/GameInfo.h"
#include "sdk/services/ServicesTest.h"
#include "support/Succeeded.h"

namespace services_test {
namespace {

using Ostrak::GameInfo;

class GameInfoTest : public ServicesTest {
 protected:
  // The run's GameInfo with this --game-info file.
  engine::Expected<std::shared_ptr<GameInfo>> LoadWith(const std::string& overrideFile) {
    engine::CommandLine commandLine;
    commandLine.headless = true;
    commandLine.dataDir = dataDir().string();
    commandLine.gameInfoFile = overrideFile;
    // Configure must come before LoadForRun(), which takes no arguments and finds the file through
    // the configuration.
    EXPECT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR)));
    return GameInfo::LoadForRun();
  }
};

TEST_F(GameInfoTest, TheShippedAssetDescribesTheBuildAndTheBackend) {
  // An empty file name means no override, so these are the values of the asset itself.
  const auto loaded = LoadWith("");
  ASSERT_TRUE(loaded) << loaded.error();
  const auto& info = *loaded;
  EXPECT_EQ(info->APIAddress("game/config"), "http://127.0.0.1:8080/game/config");
  EXPECT_EQ(info->remoteConfigAPI, "game/config");
  EXPECT_EQ(info->buildNumber, "1");
  EXPECT_EQ(info->buildVersion, "1.0.0");
}

TEST_F(GameInfoTest, TheGameInfoFileReplacesTheMembersItNames) {
  // apiURL is written in Base64, while the token is plain text. APIAddress() returns the decoded
  // address with the path appended.
  const auto file = data_.Write(
      "game-info.json", R"({"apiURL": ")" + Base64("http://127.0.0.1:9000/") + R"(", "ostrakToken": "other-token"})");
  const auto loaded = LoadWith(file.string());
  ASSERT_TRUE(loaded) << loaded.error();
  const auto& info = *loaded;
  EXPECT_EQ(info->APIAddress("player/auth"), "http://127.0.0.1:9000/player/auth");
  EXPECT_EQ(info->ostrakToken, "other-token");
  EXPECT_EQ(info->buildNumber, "1") << "members not named stay";
}

// Each file fails for a different reason, and the message must name it. "apiUrl" differs from the
// real member in letter case alone, so names are matched exactly and a slip is reported instead of
// ignored.
TEST_F(GameInfoTest, AnUnusableGameInfoFileIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    const char* content;
    const char* reason;
  };
  const Case cases[] = {
      {"unknown member", R"({"apiUrl": "x"})", "unknown GameInfo member \"apiUrl\""},
      {"wrong type", R"({"buildNumber": 2})", "buildNumber"},
      {"malformed", R"({"buildNumber": )", "malformed JSON"},
      {"not an object", R"(["apiURL"])", "expected a JSON object"},
  };
  for (const Case& c : cases) {
    const auto file = data_.Write(std::string(c.name) + ".json", c.content);
    const auto refused = LoadWith(file.string());
    EXPECT_FALSE(refused) << c.name;
    EXPECT_NE(refused.error().find(c.reason), std::string::npos) << c.name << ": " << refused.error();
  }
  // A file that was asked for but does not exist is an error; the run does not fall back to the
  // asset.
  const auto absent = LoadWith((dataDir() / "absent.json").string());
  EXPECT_FALSE(absent);
  EXPECT_NE(absent.error().find("cannot read"), std::string::npos) << absent.error();
}

// The token is valid and only the build number has the wrong type, a number where text is
// expected. The token must still read "kept", so no member may be applied before all have been
// accepted.
TEST_F(GameInfoTest, ARefusedOverrideChangesNothing) {
  GameInfo info;
  info.ostrakToken = "kept";
  info.buildNumber = "4";
  EXPECT_FALSE(info.ApplyOverrides(R"({"ostrakToken": "new", "buildNumber": 5})"));
  EXPECT_EQ(info.ostrakToken, "kept");
  EXPECT_EQ(info.buildNumber, "4");
}

}  // namespace
}  // namespace services_test

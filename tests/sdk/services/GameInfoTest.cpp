#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "sdk/GameInfo.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::GameInfo;

class GameInfoTest : public ServicesTest {
 protected:
  // The run's GameInfo with this --game-info file.
  std::shared_ptr<GameInfo> LoadWith(const std::string& overrideFile, std::string& error) {
    engine::CommandLine commandLine;
    commandLine.headless = true;
    commandLine.dataDir = dataDir().string();
    commandLine.gameInfoFile = overrideFile;
    EXPECT_EQ(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR), "");
    return GameInfo::LoadForRun(error);
  }
};

TEST_F(GameInfoTest, TheShippedAssetDescribesTheBuildAndTheBackend) {
  std::string error;
  const auto info = LoadWith("", error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->APIAddress("game/config"), "http://127.0.0.1:8080/game/config");
  EXPECT_EQ(info->remoteConfigAPI, "game/config");
  EXPECT_EQ(info->buildNumber, "1");
  EXPECT_EQ(info->buildVersion, "1.0.0");
}

TEST_F(GameInfoTest, TheGameInfoFileReplacesTheMembersItNames) {
  const auto file = data_.Write(
      "game-info.json", R"({"apiURL": ")" + Base64("http://127.0.0.1:9000/") + R"(", "ostrakToken": "other-token"})");
  std::string error;
  const auto info = LoadWith(file.string(), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->APIAddress("player/auth"), "http://127.0.0.1:9000/player/auth");
  EXPECT_EQ(info->ostrakToken, "other-token");
  EXPECT_EQ(info->buildNumber, "1") << "members not named stay";
}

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
    std::string error;
    EXPECT_FALSE(LoadWith(file.string(), error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(LoadWith((dataDir() / "absent.json").string(), error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST_F(GameInfoTest, ARefusedOverrideChangesNothing) {
  GameInfo info;
  info.ostrakToken = "kept";
  info.buildNumber = "4";
  EXPECT_TRUE(info.ApplyOverrides(R"({"ostrakToken": "new", "buildNumber": 5})"));
  EXPECT_EQ(info.ostrakToken, "kept");
  EXPECT_EQ(info.buildNumber, "4");
}

}  // namespace
}  // namespace services_test

/*
 * Asks a running server for the game's remote configuration and for the store build number, as the
 * game would, and checks the answers. A configuration request returns an address rather than the
 * document, so the tests cut the server's origin off that address and fetch the rest with Get.
 * Edits go into the fixture's own copy of the content while the server runs, and the next request
 * has to reflect them without a restart.
 */
#include "server/DevServerFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// A failed request is recorded without stopping the test, and the caller goes on with an empty
// string. Use it only where status 200 is expected; the tests that expect an error call Post
// directly.
std::string MessageOf(const httplib::Result& result) {
  if (!result || result->status != 200) {
    ADD_FAILURE() << "request failed" << (result ? ": " + result->body : "");
    return {};
  }
  const auto answer = nlohmann::json::parse(result->body);
  EXPECT_EQ(answer.size(), 1u) << "ResponseData has only its message: " << result->body;
  return answer.at("message");
}

}  // namespace

TEST_F(DevServerTest, ConfigurationAnswerPointsAtTheServedGameConfig) {
  const std::string link = MessageOf(Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody()));
  // This has to be fatal: substr below throws if the link is shorter than the origin, as the empty
  // string of a failed request is.
  ASSERT_EQ(link.rfind(server_->origin() + "/", 0), 0u) << link;

  // The game downloads the document with a plain GET, without token.
  const auto document = Get(link.substr(server_->origin().size()));
  ASSERT_TRUE(document);
  ASSERT_EQ(document->status, 200);
  const auto config = nlohmann::json::parse(document->body);
  EXPECT_TRUE(config.at("cfgId").is_string());
  EXPECT_TRUE(config.at("debugCode").is_string());
  EXPECT_TRUE(config.at("showCrossPromote").is_boolean());
  EXPECT_GT(config.at("reviewLevel").get<int>(), 0);
  EXPECT_GT(config.at("pushNotificationMinLevel").get<int>(), config.at("reviewLevel").get<int>());
  // Every level the build ships, each once.
  std::multiset<std::string> shipped, served;
  const auto settings =
      nlohmann::json::parse(std::ifstream(std::filesystem::path(OSTRAK_ASSETS_DIR) / "BuildSettings.json"));
  for (const auto& scene : settings.at("scenes")) {
    // Scenes are listed as paths and served as bare names: "Scenes/PinPull_1.unity" would become
    // "PinPull_1".
    const std::string name = std::filesystem::path(scene.get<std::string>()).stem().string();
    if (name != "Boot") shipped.insert(name);
  }
  for (const auto& level : config.at("levelsData")) served.insert(level.get<std::string>());
  // Multisets ignore order but keep duplicates, so a level served twice fails here, where plain
  // sets would still match.
  EXPECT_EQ(served, shipped);
  const auto& ads = config.at("adsFrequencyDef");
  for (const char* member :
       {"DelayLoadBanner", "DelayLoadRV", "DelayLoadInt", "Interstitial", "RetryTime", "WaitingTime", "NumOfRetry"}) {
    EXPECT_TRUE(ads.at(member).is_number_integer()) << member;
  }
}

TEST_F(DevServerTest, ConfigurationAddressChangesOnlyWithTheDocument) {
  // The game skips the download when the address equals the cached one, so an edit must show in it.
  const std::string before = MessageOf(Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody()));
  EXPECT_EQ(MessageOf(Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody())), before);

  const std::string edited = R"({"cfgId": "edited", "levelsData": ["Stencil_3"]})";
  WriteContentFile("config/GameConfig.json", edited);
  const std::string after = MessageOf(Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody()));
  EXPECT_NE(after, before);
  const auto document = Get(after.substr(server_->origin().size()));
  ASSERT_TRUE(document);
  EXPECT_EQ(document->body, edited);

  // A broken edit is not handed out as a configuration; the game falls back to its cache.
  WriteContentFile("config/GameConfig.json", "{\"cfgId\": ");
  const auto broken = Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody());
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 500);
}

TEST_F(DevServerTest, VersionCheckAnswersTheStoreBuildFromItsFile) {
  const std::string shipped = MessageOf(Post("rc/build", VersionDataBody()));
  const std::string gameBuild = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(OSTRAK_ASSETS_DIR) / "Data/GameInfo.json"))["fields"]["buildNumber"];
  EXPECT_EQ(shipped, gameBuild) << "the sample content names the game's own build: no update view by default";

  WriteContentFile("store-build.json", R"({"buildNumber": 41})");
  // The number 41 in the file has to arrive as the JSON string "41", because MessageOf converts
  // the message to std::string and that conversion throws on a number.
  EXPECT_EQ(MessageOf(Post("rc/build", VersionDataBody())), "41");

  WriteContentFile("store-build.json", R"({"buildNumber": "soon"})");
  const auto broken = Post("rc/build", VersionDataBody());
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 500) << "a broken file must not look like an answer";
}

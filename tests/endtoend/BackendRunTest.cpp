// The game's executable against the development backend on loopback: online it asks for its
// identity and configuration and posts the boot's events (and, once a level has landed, the
// level's); with --offline it boots from the packaged default and nothing reaches the backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "endtoend/GameProcess.h"
#include "engine/core/Reflection.h"
#include "engine/net/Reachability.h"
#include "sdk/OfflineData.h"
#include "sdk/PreferenceStore.h"
#include "sdk/SaveString.h"
#include "support/DevServer.h"
#include "support/TempFolder.h"

namespace endtoend_test {
namespace {

class BackendRun : public testing::Test {
 protected:
  BackendRun() : server(folder.path() / "server") {}

  GameOutcome Play(const std::vector<std::string>& extraFlags) const {
    const auto gameInfo = folder.Write("GameInfo.json", server.GameInfoOverrides());
    // Thirty seconds of game time: the boot, the first level and the tracking countdown that
    // posts their events (headless frames keep to the clock while a request is in flight).
    std::vector<std::string> flags{"--headless", "--seconds",     "30",          "--data-dir",     data.string(),
                                   "--report",   report.string(), "--game-info", gameInfo.string()};
    flags.insert(flags.end(), extraFlags.begin(), extraFlags.end());
    return RunGame(flags, folder.path() / "game-output.txt");
  }

  std::string Preference(const char* key) const {
    Ostrak::PreferenceStore::UseFolder(data);
    const std::string value = Ostrak::OfflineData::GetString(key);
    Ostrak::PreferenceStore::UseFolder({});
    return value;
  }

  std::vector<std::string> ReportLines() const {
    std::ifstream in(report);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing_support::TempFolder folder;
  testing_support::DevServer server;
  std::filesystem::path data = folder.path() / "data";
  std::filesystem::path report = folder.path() / "report.jsonl";
};

TEST_F(BackendRun, OnlineTheGameGetsItsIdentityAndConfigurationAndPostsItsEvents) {
  // The game asks the machine whether it has a network before it asks any backend.
  if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable)
    GTEST_SKIP() << "this machine reports no network interface, so the game boots offline";
  // The backend's configuration names the landed levels, in the shipped order.
  std::vector<std::string> landed;
  for (const std::string& name : ConfiguredLevels())
    for (const ShippedLevel& level : ShippedLevels())
      if (level.name == name && level.hasScene) landed.push_back(name);
  if (!landed.empty()) {
    std::ifstream in(server.contentDir() / "config" / "GameConfig.json");
    engine::Json config = engine::Json::parse(in);
    config["levelsData"] = landed;
    server.WriteContent("config/GameConfig.json", config.dump(2));
  }
  const GameOutcome outcome = Play({});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

  for (const char* request : {"POST /player/auth", "POST /rc/build", "POST /game/config"})
    EXPECT_TRUE(server.Received(request)) << request << " never came";
  const auto players = server.Query("SELECT ostrak_uid FROM players");
  ASSERT_EQ(players.size(), 1u) << "one identity issued";
  EXPECT_EQ(Preference(Ostrak::SaveString::OSTRAKUID), players.at(0).at(0));
  EXPECT_EQ(Preference(Ostrak::SaveString::CFGID), "dev-config-1") << "the backend's configuration";

  const auto events =
      server.Query("SELECT event_name, value, cfg_id, ostrak_uid FROM events WHERE channel = 'game' ORDER BY id");
  auto find = [&](const std::string& name) {
    return std::find_if(events.begin(), events.end(), [&](const auto& row) { return row.at(0) == name; });
  };
  for (const char* name : {"open", "loading_start", "loading_end"}) {
    ASSERT_NE(find(name), events.end()) << name << " did not reach the backend\n" << outcome.output;
    EXPECT_EQ(find(name)->at(3), players.at(0).at(0));
  }
  EXPECT_GE(std::stod(find("loading_end")->at(1)), 3.0) << "the boot's seconds";
  EXPECT_EQ(find("loading_end")->at(2), "dev-config-1") << "stamped with the configuration that arrived";

  if (landed.empty()) {
    std::cout << "[ note ] no level scene has landed yet; the level events are not checked\n";
    return;
  }
  ASSERT_NE(find("level_attempts_1"), events.end()) << outcome.output;
  EXPECT_EQ(find("level_attempts_1")->at(1), landed.front());
}

TEST_F(BackendRun, OfflineTheGameBootsFromThePackagedDefaultAndSendsNothing) {
  const GameOutcome outcome = Play({"--offline"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_EQ(Preference(Ostrak::SaveString::CFGID), "localConfig");
  EXPECT_EQ(Preference(Ostrak::SaveString::BUILD_NUMBER), "1") << "the boot reached its end";
  EXPECT_TRUE(std::filesystem::exists(data / "save.bin")) << "the packaged default is kept as the cache";
  EXPECT_EQ(server.Query("SELECT COUNT(*) FROM players").at(0).at(0), "0");
  EXPECT_EQ(server.EventCount(), 0);
  EXPECT_TRUE(server.Requests().empty()) << "nothing leaves the machine";
  const std::vector<std::string> lines = ReportLines();
  ASSERT_FALSE(lines.empty());
  const engine::Json boot = engine::Json::parse(lines.front());
  EXPECT_EQ(boot.at("event"), "boot");
  EXPECT_GE(boot.at("seconds").get<double>(), 3.0);
}

}  // namespace
}  // namespace endtoend_test

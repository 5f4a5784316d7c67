// The game's executable plays itself through every shipped level (--autoplay) from an empty data
// folder, with the simulated ads on, against the development backend on loopback, whose
// configuration lists the shipped levels in their shipped order. Afterwards the save file holds
// exactly the levels it recorded, the report has the boot and every level, and a second run
// begins at the first level the first one left unplayed. Builds made with
// OSTRAK_AUTOPLAY_ONE_PER_KIND (the sanitizer build) play the first level of each kind instead.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "endtoend/GameProcess.h"
#include "engine/core/Reflection.h"
#include "support/DevServer.h"
#include "support/TempFolder.h"

namespace endtoend_test {
namespace {

#ifndef OSTRAK_AUTOPLAY_ONE_PER_KIND
#define OSTRAK_AUTOPLAY_ONE_PER_KIND 0
#endif
constexpr bool kOneLevelPerKind = OSTRAK_AUTOPLAY_ONE_PER_KIND;
constexpr double kSecondsPerLevel = 40;

using Digest = std::array<uint8_t, 16>;

// A level's kind is its name without the number: "PinPull_2" is of "PinPull".
std::string KindOf(const std::string& level) { return level.substr(0, level.rfind('_')); }

// The first level of each kind, in the given order.
std::vector<std::string> FirstLevelOfEachKind(const std::vector<std::string>& levels) {
  std::vector<std::string> firsts;
  std::vector<std::string> kinds;
  for (const std::string& level : levels) {
    if (std::find(kinds.begin(), kinds.end(), KindOf(level)) != kinds.end()) continue;
    kinds.push_back(KindOf(level));
    firsts.push_back(level);
  }
  return firsts;
}

Digest Md5Of(const std::string& text) {
  Digest digest{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
  return digest;
}

uint64_t LittleEndian(const uint8_t* bytes) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// The order of the save file: by the digest's second half, then its first, each read little-endian.
bool SavedBefore(const Digest& a, const Digest& b) {
  return std::pair(LittleEndian(a.data() + 8), LittleEndian(a.data())) <
         std::pair(LittleEndian(b.data() + 8), LittleEndian(b.data()));
}

std::vector<engine::Json> ReportLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<engine::Json> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(engine::Json::parse(line));
  return lines;
}

class AutoplayEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    // Every configured level whose scene has landed is played; one without its solution is a fault.
    const std::vector<ShippedLevel> shipped = ShippedLevels();
    for (const std::string& name : ConfiguredLevels()) {
      const auto level =
          std::find_if(shipped.begin(), shipped.end(), [&](const ShippedLevel& l) { return l.name == name; });
      ASSERT_NE(level, shipped.end()) << name << " is configured but not in the build list";
      if (!level->hasScene) {
        std::cout << "[ note ] " << name << " has no scene yet; it is not played\n";
        continue;
      }
      EXPECT_TRUE(level->hasSolution) << name << " has no Scenes/" << name << ".solution.json";
      playable.push_back(name);
    }
    if (playable.empty()) GTEST_SKIP() << "no configured level scene has landed yet";
    if (kOneLevelPerKind) {
      playable = FirstLevelOfEachKind(playable);
      std::cout << "[ note ] one level of each kind is played: " << playable.size() << " levels\n";
    }
    server = std::make_unique<testing_support::DevServer>(folder.path() / "server");
    // The running build is the store's, so no update view stands in the way.
    server->WriteContent("store-build.json", R"({"buildNumber": 1})");
    gameInfo = folder.Write("GameInfo.json", server->GameInfoOverrides());
  }

  void Configure(const std::vector<std::string>& levels) const {
    std::ifstream in(server->contentDir() / "config" / "GameConfig.json");
    engine::Json config = engine::Json::parse(in);
    config["levelsData"] = levels;
    server->WriteContent("config/GameConfig.json", config.dump(2));
  }

  GameOutcome Play(const std::filesystem::path& dataDir, const std::filesystem::path& report, double seconds) const {
    return RunGame({"--headless", "--autoplay", "--data-dir", dataDir.string(), "--report", report.string(),
                    "--game-info", gameInfo.string(), "--seconds", std::to_string(seconds)},
                   folder.path() / "game-output.txt");
  }

  static std::vector<std::string> LevelResults(const std::vector<engine::Json>& report) {
    std::vector<std::string> results;
    for (const engine::Json& line : report)
      if (line.contains("level"))
        results.push_back(line.at("level").get<std::string>() + " " + line.at("result").get<std::string>());
    return results;
  }

  testing_support::TempFolder folder;
  std::unique_ptr<testing_support::DevServer> server;
  std::filesystem::path gameInfo;
  std::vector<std::string> playable;
};

TEST_F(AutoplayEndToEnd, PlaysEveryShippedLevelAndASecondRunGoesOnWhereTheFirstStopped) {
  Configure(playable);
  const auto data = folder.path() / "data";
  const auto report = folder.path() / "report.jsonl";
  // Game time, so the same on any machine: the boot, then each level's solution (the longest takes
  // under 20 s), its result view and the swap, with room to spare. The game keeps running once the
  // sequence is done, so a generous figure only costs idle frames (minutes under the sanitizers).
  const GameOutcome first = Play(data, report, kSecondsPerLevel * static_cast<double>(playable.size()) + 30);
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::vector<engine::Json> lines = ReportLines(report);
  ASSERT_FALSE(lines.empty()) << first.output;
  EXPECT_EQ(lines.front().at("event"), "boot");
  EXPECT_GE(lines.front().at("seconds").get<double>(), 3.0);
  std::vector<std::string> expected;
  for (const std::string& level : playable) expected.push_back(level + " WIN");
  EXPECT_EQ(LevelResults(lines), expected) << first.output;
  for (const engine::Json& line : lines) {
    if (!line.contains("level")) continue;
    EXPECT_GT(line.at("frames").get<int64_t>(), 0);
  }

  // The last unplayed level, once won, is not recorded (the player is asked to come back); every
  // level before it is, by its digest, in the save file's order.
  std::ifstream in(data / "game.bin", std::ios::binary);
  ASSERT_TRUE(in) << "no game.bin";
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 1) << "version";
  std::vector<Digest> recorded;
  for (size_t i = 0; i + 1 < playable.size(); ++i) recorded.push_back(Md5Of(playable[i]));
  std::sort(recorded.begin(), recorded.end(), SavedBefore);
  EXPECT_EQ(bytes[2] | bytes[3] << 8, static_cast<int>(recorded.size())) << "count";
  std::vector<uint8_t> records;
  for (const Digest& digest : recorded) records.insert(records.end(), digest.begin(), digest.end());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.end()), records);

  const auto secondReport = folder.path() / "second.jsonl";
  const GameOutcome second = Play(data, secondReport, kSecondsPerLevel + 30);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::vector<std::string> again = LevelResults(ReportLines(secondReport));
  ASSERT_FALSE(again.empty()) << second.output;
  EXPECT_EQ(again.front(), playable.back() + " WIN") << "the first level left unplayed";
}

}  // namespace
}  // namespace endtoend_test

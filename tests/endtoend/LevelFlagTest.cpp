// --level on the game's executable: the run starts at the named level instead of the first of the
// configured sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "endtoend/GameProcess.h"
#include "support/TempFolder.h"

namespace endtoend_test {
namespace {

TEST(LevelFlag, TheRunStartsAtTheNamedLevel) {
  const std::vector<ShippedLevel> shipped = ShippedLevels();
  const std::vector<std::string> configured = ConfiguredLevels();
  // A landed level other than the one the sequence starts with.
  std::string chosen;
  for (size_t i = 1; i < configured.size() && chosen.empty(); ++i)
    for (const ShippedLevel& level : shipped)
      if (level.name == configured[i] && level.hasScene) chosen = level.name;
  if (chosen.empty()) GTEST_SKIP() << "no landed level besides the first of the sequence";

  testing_support::TempFolder folder;
  const GameOutcome outcome = RunGame({"--headless", "--offline", "--seconds", "12", "--data-dir",
                                       (folder.path() / "data").string(), "--level", chosen},
                                      folder.path() / "game-output.txt");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::string upper = chosen;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  const size_t started = outcome.output.find("Start Level ");
  ASSERT_NE(started, std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.substr(started, 12 + upper.size()), "Start Level " + upper) << outcome.output;
}

// A name the build lacks, or the right name in the wrong case (names are matched exactly, as the
// level list matches them), would otherwise play the fallback level without a word.
TEST(LevelFlag, ANameTheBuildLacksIsRefusedWithTheKnownLevels) {
  testing_support::TempFolder folder;
  for (const char* asked : {"PinPull_99", "pinpull_1"}) {
    SCOPED_TRACE(asked);
    const GameOutcome outcome = RunGame({"--headless", "--offline", "--frames", "600", "--data-dir",
                                         (folder.path() / "data").string(), "--level", asked},
                                        folder.path() / "game-output.txt");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find(std::string("--level ") + asked + ": no such level"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("PinPull_1, "), std::string::npos) << "the known levels are listed";
    EXPECT_EQ(outcome.output.find("Start Level"), std::string::npos) << "nothing is played";
  }
}

}  // namespace
}  // namespace endtoend_test

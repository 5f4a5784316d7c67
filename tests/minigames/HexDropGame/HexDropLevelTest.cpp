// The shipped hexagon drop levels played through the input system, as a finger taps on the phone:
// every level is won by the blocks its solution taps away, and every level with a trap is lost by
// its losing script, whatever the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "support/LevelHarness.h"

namespace {

enum class Ending { WON, LOST };
using LevelRun = std::tuple<std::string, Ending, uint64_t>;

// Each level's solution, and the losing script of each level that has a trap, under three seeds.
std::vector<LevelRun> HexDropRuns() {
  std::vector<LevelRun> runs;
  for (const std::string& level : testing_support::ShippedLevelsOfKind("HexDrop"))
    for (const uint64_t seed : {1u, 7u, 42u}) {
      runs.emplace_back(level, Ending::WON, seed);
      if (std::filesystem::exists(testing_support::LosingScriptPath(level)))
        runs.emplace_back(level, Ending::LOST, seed);
    }
  return runs;
}

class HexDropLevelTest : public ::testing::TestWithParam<LevelRun> {};

TEST_P(HexDropLevelTest, TheScriptEndsTheLevelAsItShould) {
  const auto& [name, ending, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  ASSERT_TRUE(level.PlayThrough(ending == Ending::WON ? testing_support::SolutionScriptPath(name)
                                                      : testing_support::LosingScriptPath(name)))
      << "the level did not end within a minute";
  EXPECT_EQ(level.game()->HasWon(), ending == Ending::WON);
  EXPECT_EQ(level.game()->HasLost(), ending == Ending::LOST);
}

std::string HexDropRunName(const ::testing::TestParamInfo<LevelRun>& info) {
  const auto& [level, ending, seed] = info.param;
  return level + (ending == Ending::WON ? "_won" : "_lost") + "_seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, HexDropLevelTest, ::testing::ValuesIn(HexDropRuns()), HexDropRunName);

// The first level teaches the taps and has no trap; every later one has a block that loses.
TEST(HexDropLevels, EveryLevelButTheFirstHasATrap) {
  const std::vector<std::string> levels = testing_support::ShippedLevelsOfKind("HexDrop");
  ASSERT_GE(levels.size(), 3u);
  for (size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(std::filesystem::exists(testing_support::LosingScriptPath(levels[i])), i > 0) << levels[i];
}

}  // namespace

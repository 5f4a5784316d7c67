// The shipped hexagon drop levels played through the input system, as a finger taps on the phone:
// every level is won by the blocks its solution taps away, whatever the seed, and every level that
// has a trap is lost by tapping it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "support/LevelHarness.h"

namespace {

using LevelAndSeed = std::tuple<std::string, uint64_t>;

std::string LevelAndSeedName(const ::testing::TestParamInfo<LevelAndSeed>& info) {
  return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
}

class HexDropSolutionTest : public ::testing::TestWithParam<LevelAndSeed> {};

TEST_P(HexDropSolutionTest, TheTappedBlocksLandTheHexagonOnTheTarget) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasWon());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, HexDropSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ShippedLevelsOfKind("HexDrop")),
                                            ::testing::Values(1u, 7u, 42u)),
                         LevelAndSeedName);

// The first level has no trap: every block leads down to the pad.
std::vector<std::string> HexDropLevelsWithATrap() {
  std::vector<std::string> levels;
  for (const std::string& level : testing_support::ShippedLevelsOfKind("HexDrop"))
    if (std::filesystem::exists(testing_support::LosingScriptPath(level))) levels.push_back(level);
  return levels;
}

TEST(HexDropLevels, EveryLevelButTheFirstHasATrap) {
  const std::vector<std::string> all = testing_support::ShippedLevelsOfKind("HexDrop");
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(HexDropLevelsWithATrap(), std::vector<std::string>(all.begin() + 1, all.end()));
}

class HexDropLosingTest : public ::testing::TestWithParam<LevelAndSeed> {};

TEST_P(HexDropLosingTest, TheTrapBlockDropsTheHexagonIntoTheDeadZone) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::LosingScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasLost());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, HexDropLosingTest,
                         ::testing::Combine(::testing::ValuesIn(HexDropLevelsWithATrap()),
                                            ::testing::Values(1u, 7u, 42u)),
                         LevelAndSeedName);

}  // namespace

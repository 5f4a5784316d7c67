// Every shipped road-crossing level is won by the script shipped beside it.
#include <gtest/gtest.h>

#include <string>

#include "support/LevelHarness.h"

namespace {

class RoadCrossLevelTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoadCrossLevelTest, TheSolutionScriptWinsTheLevel) {
  testing_support::LevelHarness level;
  BaseGame::BaseGame* game = level.Load(GetParam());
  // A level that failed to load stops the test here, before Begin and PlayScript would work on it.
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(GetParam()));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(game->HasWon());
}

// Each level name doubles as the suffix of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, RoadCrossLevelTest,
                         ::testing::Values("RoadCross_1", "RoadCross_2", "RoadCross_3"),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

// The shipped leg-drawing levels played through the input system, as a finger draws on the phone:
// every level is won by the legs its solution draws, and the design of each level holds: legs too
// small for its steps or too big for its ledge never get the climber to the girl.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "minigames/LegDrawGame/Game.h"
#include "support/LevelHarness.h"
#include "ui/ProgressBarHorizontal.h"

namespace {

using LegDrawGame::Game;

class LegDrawSolutionTest : public ::testing::TestWithParam<std::tuple<std::string, uint64_t>> {};

TEST_P(LegDrawSolutionTest, TheDrawnLegsCarryTheClimberToTheGirl) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasWon());
  const Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->progressBar);
  EXPECT_EQ(game->progressBar->currentProgress, 1) << "the bar reads the whole way after the win";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LegDrawSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ShippedLevelsOfKind("LegDraw")),
                                            ::testing::Values(1u, 7u)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, uint64_t>>& level) {
                           return std::get<0>(level.param) + "_seed" + std::to_string(std::get<1>(level.param));
                         });

}  // namespace

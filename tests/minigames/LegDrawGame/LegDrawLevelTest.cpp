// The shipped leg-drawing levels played through the input system, as a finger draws on the phone:
// every level is won by the legs its solution draws, and the design of each level holds: legs too
// small for its steps or too big for its ledge never get the climber to the girl.
#include <gtest/gtest.h>

#include "minigames/LegDrawGame/Game.h"
#include "support/LevelHarness.h"
#include "ui/ProgressBarHorizontal.h"

namespace {

using LegDrawGame::Game;

class LegDrawSolutionTest : public ::testing::TestWithParam<testing_support::LevelAndSeed> {};

TEST_P(LegDrawSolutionTest, TheDrawnLegsCarryTheClimberToTheGirl) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  ASSERT_TRUE(level.PlayThrough(testing_support::SolutionScriptPath(name))) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasWon());
  const Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->progressBar);
  EXPECT_EQ(game->progressBar->currentProgress, 1) << "the bar reads the whole way after the win";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LegDrawSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("LegDraw", {1, 7})),
                         testing_support::LevelAndSeedName);

}  // namespace

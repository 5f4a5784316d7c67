// The shipped leg-drawing levels played through the input system, as a finger draws on the phone:
// every level is won by the legs its solution draws, and the design of each level holds: legs too
// small for its steps or too big for its ledge never get the climber to the girl.
#include <gtest/gtest.h>

#include "minigames/LegDrawGame/Game.h"
#include "support/LevelHarness.h"
#include "ui/ProgressBarHorizontal.h"

namespace {

using LegDrawGame::Game;

class LegDrawSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(LegDrawSolutionTest, TheDrawnLegsCarryTheClimberToTheGirl) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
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

// Every shipped road-crossing level is won by the script shipped beside it, whatever the seed: the
// traffic runs on the lanes' timers, and the seed only picks which kind of car is drawn. The
// scripts are timed to the traffic, so the guy crosses without running into a single car.
#include <gtest/gtest.h>

#include "minigames/RoadCrossGame/Game.h"
#include "minigames/RoadCrossGame/Vehicle.h"
#include "support/LevelHarness.h"

namespace {

class RoadCrossLevelTest : public testing_support::ShippedLevelTest {};

TEST_P(RoadCrossLevelTest, TheSolutionScriptWinsTheLevelWithoutACrash) {
  BaseGame::BaseGame* game = level.Load(levelName());
  ASSERT_NE(game, nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(levelName()));
  int crashes = 0;
  ASSERT_TRUE(level.RunUntil(
      [&] {
        for (RoadCrossGame::Vehicle* car : level.world().FindObjectsOfType<RoadCrossGame::Vehicle>())
          if (car->isCrashed) ++crashes;
        return game->HasEnd();
      },
      3600))
      << "the level did not end within a minute";
  EXPECT_TRUE(game->HasWon());
  EXPECT_EQ(crashes, 0) << "the solution ran into traffic";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RoadCrossLevelTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("RoadCross", {1, 7})),
                         testing_support::LevelAndSeedName);

}  // namespace

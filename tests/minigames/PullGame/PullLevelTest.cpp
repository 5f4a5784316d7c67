// The shipped candy pull levels played through the input system, as a finger taps and drags the
// sticks: every level is won by its solution and lost by its losing script, whatever the seed
// (the seed moves every candy's place and picks the colours grey candies turn).
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "minigames/PullGame/CandyItem.h"
#include "minigames/PullGame/Game.h"
#include "support/LevelHarness.h"

namespace {

class PullSolutionTest : public ::testing::TestWithParam<testing_support::LevelAndSeed> {};

TEST_P(PullSolutionTest, TheSolutionWinsAndTheLosingScriptLoses) {
  const auto& [name, seed] = GetParam();
  {
    testing_support::LevelHarness level({.seed = seed});
    ASSERT_NE(level.Load(name), nullptr);
    ASSERT_NE(dynamic_cast<PullGame::Game*>(level.game()), nullptr) << "the host must find the candy game first";
    ASSERT_TRUE(level.PlayThrough(testing_support::SolutionScriptPath(name)))
        << "the solution did not end the level within a minute";
    EXPECT_TRUE(level.game()->HasWon());
  }
  {
    testing_support::LevelHarness level({.seed = seed});
    ASSERT_NE(level.Load(name), nullptr);
    ASSERT_TRUE(level.PlayThrough(testing_support::LosingScriptPath(name)))
        << "the losing script did not end the level within a minute";
    EXPECT_TRUE(level.game()->HasLost());
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PullSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("Pull", {1, 7, 23})),
                         testing_support::LevelAndSeedName);

// The second level teaches colouring: the grey candies dropped onto the coloured pile all take a
// colour there, and then every one of them scores.
TEST(PullMixingLevel, GreyCandiesTakeAColourOnTheColouredPileAndThenScore) {
  testing_support::LevelHarness level;
  ASSERT_NE(level.Load("Pull_2"), nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath("Pull_2"));
  // The solution opens the coloured box at frame 150.
  level.RunFrames(145);
  int grey = 0, fromTheGreyBox = 0;
  for (PullGame::CandyItem* candy : level.world().FindObjectsOfType<PullGame::CandyItem>()) {
    if (!candy->isColor) ++grey;
    if (candy->transform().parent()->sceneObject().name() == "Grey Box") ++fromTheGreyBox;
  }
  EXPECT_EQ(fromTheGreyBox, 5);
  EXPECT_EQ(grey, 0) << "every grey candy lies on the coloured pile and has turned";
  ASSERT_TRUE(level.RunUntilEnd());
  EXPECT_TRUE(level.game()->HasWon());
  EXPECT_EQ(dynamic_cast<PullGame::Game*>(level.game())->_score, 10);
}

}  // namespace

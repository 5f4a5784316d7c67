// The shipped candy pull levels played through the input system, as a finger taps and drags the
// sticks: every level is won by its solution and lost by its losing script, whatever the seed
// (the seed moves every candy's place and picks the colours grey candies turn).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Transform.h"
#include "minigames/PullGame/CandyItem.h"
#include "minigames/PullGame/Game.h"
#include "support/LevelHarness.h"

namespace {

using LevelAndSeed = std::tuple<std::string, uint64_t>;

std::string LevelAndSeedName(const ::testing::TestParamInfo<LevelAndSeed>& info) {
  return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
}

class PullSolutionTest : public ::testing::TestWithParam<LevelAndSeed> {};

TEST_P(PullSolutionTest, TheSolutionWinsAndTheLosingScriptLoses) {
  const auto& [name, seed] = GetParam();
  {
    testing_support::LevelHarness level({.seed = seed});
    ASSERT_NE(level.Load(name), nullptr);
    ASSERT_NE(dynamic_cast<PullGame::Game*>(level.game()), nullptr) << "the host must find the candy game first";
    level.Begin();
    level.PlayScript(testing_support::SolutionScriptPath(name));
    ASSERT_TRUE(level.RunUntilEnd()) << "the solution did not end the level within a minute";
    EXPECT_TRUE(level.game()->HasWon());
  }
  {
    testing_support::LevelHarness level({.seed = seed});
    ASSERT_NE(level.Load(name), nullptr);
    level.Begin();
    level.PlayScript(testing_support::LosingScriptPath(name));
    ASSERT_TRUE(level.RunUntilEnd()) << "the losing script did not end the level within a minute";
    EXPECT_TRUE(level.game()->HasLost());
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PullSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ShippedLevelsOfKind("Pull")),
                                            ::testing::Values(1u, 7u, 23u)),
                         LevelAndSeedName);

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

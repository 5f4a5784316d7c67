// The shipped candy pull levels played through the input system, as a finger taps and drags the
// sticks: every level is won by its solution and lost by its losing script, whatever the seed
// (the seed moves every candy's place and picks the colours grey candies turn).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/physics/Physics.h"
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

}  // namespace

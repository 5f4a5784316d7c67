// The shipped popcorn levels played through the input system, as a finger holds the pour button on
// the phone: the pour forces are random, so every level is won by its solution and lost by its
// losing script whatever the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/PopCornGame/Game.h"
#include "minigames/PopCornGame/LineItem.h"
#include "support/LevelHarness.h"

namespace {

using LevelAndSeed = std::tuple<std::string, uint64_t>;

std::string LevelAndSeedName(const ::testing::TestParamInfo<LevelAndSeed>& info) {
  return std::get<0>(info.param) + "_seed" + std::to_string(std::get<1>(info.param));
}

const auto kPourSeeds = ::testing::Values(1u, 7u, 2027u);

class PopCornSolutionTest : public ::testing::TestWithParam<LevelAndSeed> {};

TEST_P(PopCornSolutionTest, HoldingTheButtonLongEnoughWinsTheLevel) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasWon());
  const auto* game = level.world().FindObjectOfType<PopCornGame::Game>();
  ASSERT_NE(game, nullptr);
  for (const auto& line : game->listLine) EXPECT_TRUE(line->GetCorrect()) << line->sceneObject().name();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PopCornSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ShippedLevelsOfKind("PopCorn")),
                                            kPourSeeds),
                         LevelAndSeedName);

// Levels whose container can be overfilled ship a losing script.
std::vector<std::string> LevelsThatCanBeLost() {
  std::vector<std::string> levels;
  for (const std::string& level : testing_support::ShippedLevelsOfKind("PopCorn"))
    if (std::filesystem::exists(testing_support::LosingScriptPath(level))) levels.push_back(level);
  return levels;
}

class PopCornLosingTest : public ::testing::TestWithParam<LevelAndSeed> {};

TEST_P(PopCornLosingTest, PouringOnAndOnSpillsPopcornAndLosesTheLevel) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::LosingScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasLost());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PopCornLosingTest,
                         ::testing::Combine(::testing::ValuesIn(LevelsThatCanBeLost()), kPourSeeds), LevelAndSeedName);

}  // namespace

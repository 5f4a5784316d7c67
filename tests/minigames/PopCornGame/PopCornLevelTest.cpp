// The shipped popcorn levels played through the input system, as a finger holds the pour button on
// the phone: the pour forces are random, so every level is won by its solution and lost by its
// losing script whatever the seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "minigames/PopCornGame/Game.h"
#include "minigames/PopCornGame/LineItem.h"
#include "support/LevelHarness.h"

namespace {

using testing_support::LevelAndSeedName;

const std::vector<uint64_t> kPourSeeds{1, 7, 23, 2027};

class PopCornSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(PopCornSolutionTest, HoldingTheButtonLongEnoughWinsTheLevel) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasWon());
  const auto* game = level.world().FindObjectOfType<PopCornGame::Game>();
  ASSERT_NE(game, nullptr);
  for (const auto& line : game->listLine) EXPECT_TRUE(line->GetCorrect()) << line->sceneObject().name();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PopCornSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("PopCorn", kPourSeeds)),
                         LevelAndSeedName);

// Levels whose container can be overfilled ship a losing script.
std::vector<std::string> LevelsThatCanBeLost() {
  std::vector<std::string> levels;
  for (const std::string& level : testing_support::ShippedLevelsOfKind("PopCorn"))
    if (std::filesystem::exists(testing_support::LosingScriptPath(level))) levels.push_back(level);
  return levels;
}

class PopCornLosingTest : public testing_support::ShippedLevelTest {};

TEST_P(PopCornLosingTest, PouringOnAndOnSpillsPopcornAndLosesTheLevel) {
  ASSERT_TRUE(PlaysThrough(testing_support::LosingScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasLost());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PopCornLosingTest,
                         ::testing::ValuesIn(testing_support::WithSeeds(LevelsThatCanBeLost(), kPourSeeds)),
                         LevelAndSeedName);

}  // namespace

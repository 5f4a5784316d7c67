// The shipped draw escape levels played through the input system as a finger draws: every level
// is won by the strokes its solution draws and lost by its losing script, which steers the guy
// into a saw.
#include <gtest/gtest.h>

#include <string>

#include "minigames/DrawEscapseGame/Character.h"
#include "minigames/DrawEscapseGame/Game.h"
#include "support/LevelHarness.h"

namespace {

using DrawEscapseGame::Character;
using DrawEscapseGame::Game;

class DrawEscapeSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(DrawEscapeSolutionTest, TheDrawnLinesTakeTheGuyToTheGirl) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasWon());
  auto* game = dynamic_cast<Game*>(level.game());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->guy->state, Character::STATE::FINISH);
}

TEST_P(DrawEscapeSolutionTest, TheLosingScriptSendsTheGuyIntoASaw) {
  ASSERT_NE(level.Load(levelName()), nullptr);
  auto* game = dynamic_cast<Game*>(level.game());
  ASSERT_NE(game, nullptr);
  const engine::Ref<Character> guy = game->guy;
  ASSERT_TRUE(level.PlayThrough(testing_support::LosingScriptPath(levelName())))
      << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasLost());
  // Marked deleted and gone at the game's next update.
  level.RunFrames(2);
  EXPECT_FALSE(guy) << "a dead guy leaves the level";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, DrawEscapeSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("DrawEscape", {1, 7})),
                         testing_support::LevelAndSeedName);

}  // namespace

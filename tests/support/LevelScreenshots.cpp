#include "support/LevelScreenshots.h"

#include <gtest/gtest.h>

#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace testing_support {

void ExpectLevelDrawn(const std::string& levelName, int startFrames, bool toTheWin) {
  LevelHarness level({.seed = 1, .windowed = true});
  BaseGame::BaseGame* game = level.Load(levelName);
  ASSERT_TRUE(game);
  level.Begin();
  // Solutions are timed from the level's beginning.
  level.PlayScript(SolutionScriptPath(levelName));
  level.RunFrames(startFrames);
  EXPECT_GT(DistinctColours(CaptureScreenshot(levelName + "_start.png")), 60u) << levelName << " looks blank";
  if (!toTheWin) return;
  ASSERT_TRUE(level.RunUntilEnd()) << levelName;
  EXPECT_TRUE(game->HasWon()) << levelName;
  EXPECT_GT(DistinctColours(CaptureScreenshot(levelName + "_won.png")), 60u) << levelName << " looks blank at its end";
}

}  // namespace testing_support

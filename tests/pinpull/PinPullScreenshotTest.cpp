// Every shipped pin-pulling level drawn for real (an OpenGL window; Xvfb in CI), as it begins and
// again once its solution has won it: the tower, its pins and knots, the cast, and the tutorial
// hand where the level has one. The pictures stay in build/screenshots/ for a look.
// Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace {

class PinPullScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(PinPullScreenshot, TheLevelIsDrawnWithItsTowerPinsAndCastFromStartToWin) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  const std::string& name = GetParam();
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  BaseGame::BaseGame* game = level.Load(name);
  ASSERT_TRUE(game);
  level.Begin();
  // The solution is timed from the level's beginning; its first pull comes later than a second.
  level.PlayScript(testing_support::SolutionScriptPath(name));
  level.RunFrames(15);
  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot(name + "_start.png")), 60u)
      << "sky, stone, wood, pins, knots, spikes and the characters";
  ASSERT_TRUE(level.RunUntilEnd());
  EXPECT_TRUE(game->HasWon());
  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot(name + "_won.png")), 60u);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PinPullScreenshot,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("PinPull")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

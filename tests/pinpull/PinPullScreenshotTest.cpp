// The first pin-pulling level drawn for real (an OpenGL window; Xvfb in CI), a second after it
// began: the tower, its pins and knots, the girl and the man, and the tutorial hand. Skipped where
// there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace {

TEST(PinPullScreenshot, TheFirstLevelIsDrawnWithItsTowerPinsAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  ASSERT_TRUE(level.Load("PinPull_1"));
  level.Begin();
  level.RunFrames(60);

  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot("PinPull_1.png")), 60u) << "sky, stone, wood, pins, knots, spikes and the characters";
}

}  // namespace

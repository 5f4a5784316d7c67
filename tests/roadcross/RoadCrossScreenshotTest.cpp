// The first road-crossing level drawn in a real window: road, lanes, cars, the guy and the girl.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/LevelHarness.h"
#include "support/Screenshots.h"

namespace {

TEST(RoadCrossScreenshotTest, FirstLevelDrawsAFinishedScene) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  ASSERT_NE(level.Load("RoadCross_1"), nullptr);
  level.Begin();
  // Late enough for the first cars to be on screen and the hot dog in his hand.
  level.RunFrames(140);
  EXPECT_GT(testing_support::DistinctColours(testing_support::CaptureScreenshot("RoadCross_1.png")), 60u) << "the frame looks blank";
}

}  // namespace

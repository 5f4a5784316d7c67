// Every shipped pin-pulling level drawn for real (an OpenGL window; Xvfb in CI), as it begins and
// again once its solution has won it: the tower, its pins and knots, the cast, and the tutorial
// hand where the level has one. The pictures stay in build/screenshots/ for a look.
// Skipped where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"
#include "support/Screenshots.h"

namespace {

class PinPullScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(PinPullScreenshot, TheLevelIsDrawnWithItsTowerPinsAndCastFromStartToWin) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::ExpectLevelDrawn(GetParam(), 15, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PinPullScreenshot,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("PinPull")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

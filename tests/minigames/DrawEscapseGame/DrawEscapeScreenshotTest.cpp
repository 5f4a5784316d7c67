// Every shipped draw escape level drawn in a real window: the guy on his bank, the girl across the
// gap and the saws, and, near the end, the lines the solution drew with the guy beside her. The
// pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class DrawEscapeScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(DrawEscapeScreenshotTest, TheLevelIsDrawnWithItsGroundSawsAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 60, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, DrawEscapeScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("DrawEscape")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

// Every shipped serenade level drawn in a real window: the pair on the lawn under the evening sky,
// the gauge with its masked zones and the needle, the love bar, and, near the end, the full bar
// with both of them cheering. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"
#include "support/Screenshots.h"

namespace {

class SOSScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(SOSScreenshotTest, TheLevelIsDrawnWithItsGaugeAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 80, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, SOSScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("SOS")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

// Every shipped popcorn level drawn in a real window: the kettle over the striped glass with its
// red marker lines and the pour button, and, once the solution has won, the popcorn heaped past
// the lit lines under the display's full check. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class PopCornScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(PopCornScreenshotTest, TheLevelIsDrawnWithItsGlassLinesAndButton) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 60, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PopCornScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("PopCorn")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

// Every shipped candy pull level drawn in a real window: the boxes of candies on their sticks, the
// rails and the cup at its start, and near the end the candies the solution let fall lying in the
// cup. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class PullScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(PullScreenshotTest, TheLevelIsDrawnWithItsBoxesSticksAndCup) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 20, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PullScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("Pull")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

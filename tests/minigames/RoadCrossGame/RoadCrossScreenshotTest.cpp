// Every shipped road-crossing level drawn in a real window: road, lanes, cars, the guy and the
// girl, once the first cars are on screen and the hot dog in his hand. (The crossings are long;
// the headless level tests play them to the win.) The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"
#include "support/Screenshots.h"

namespace {

class RoadCrossScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(RoadCrossScreenshotTest, TheLevelIsDrawnWithItsTrafficAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 60, false);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, RoadCrossScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("RoadCross")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

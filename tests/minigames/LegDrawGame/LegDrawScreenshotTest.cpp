// Every shipped leg-drawing level drawn in a real window: the legless climber at the left, the
// ground, steps and gaps on his way, the girl by her pennant and the progress bar; near the end
// the climber wheeling on the legs the solution drew. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class LegDrawScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(LegDrawScreenshotTest, TheLevelIsDrawnWithTheClimberAndHisWay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 60, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, LegDrawScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("LegDraw")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

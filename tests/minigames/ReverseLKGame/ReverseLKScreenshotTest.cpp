// Every shipped reverse line knight level drawn in a real window: the soldier in the yard, the
// numbered portals with their rings, and, near the end, the zombies the solution called out with
// the soldier falling. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"
#include "support/Screenshots.h"

namespace {

class ReverseLKScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(ReverseLKScreenshotTest, TheLevelIsDrawnWithItsPortalsAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 60, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ReverseLKScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("ReverseLK")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

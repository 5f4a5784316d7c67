// Every shipped level of both path-drawing kinds drawn in a real window: the lawn with its
// couriers or sweethearts, people, guards with their red sight cones and obstacles at the start,
// and, near the end, the painted paths in their colours with the solution played out. The
// pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

std::vector<std::string> PathLevelsToDraw() {
  std::vector<std::string> levels = testing_support::ShippedLevelsOfKind("PathDelivery");
  for (const std::string& level : testing_support::ShippedLevelsOfKind("PathKiss")) levels.push_back(level);
  return levels;
}

class PathLevelScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(PathLevelScreenshotTest, TheLevelIsDrawnWithItsCastAndPaintedPaths) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 20, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PathLevelScreenshotTest, testing::ValuesIn(PathLevelsToDraw()),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

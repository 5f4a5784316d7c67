// Every shipped hexagon drop level drawn in a real window: the hexagon on its coloured stack, the
// green pad, the spiked pit and the partner, and, near the end, the hexagon resting on the pad
// with the partner cheering. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class HexDropScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(HexDropScreenshotTest, TheLevelIsDrawnWithItsStackAndPartner) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::ExpectLevelDrawn(GetParam(), 30, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, HexDropScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("HexDrop")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

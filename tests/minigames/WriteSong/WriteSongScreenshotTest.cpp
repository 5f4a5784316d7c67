// Every shipped song-writing level drawn in a real window: the room with the man and the woman,
// the staff with its coloured notes coming down to the golden zone, and, at the win, the pair
// together with her hearts. The pictures stay in build/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LevelHarness.h"
#include "support/LevelScreenshots.h"

namespace {

class WriteSongScreenshotTest : public testing::TestWithParam<std::string> {};

TEST_P(WriteSongScreenshotTest, TheLevelIsDrawnWithItsTrackAndCouple) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  // Four seconds in, the first notes are on their way down the staff; in the first level, a little
  // later, the first note waits in the zone under the tutorial hand.
  testing_support::ExpectLevelDrawn(GetParam(), GetParam() == "WriteSong_1" ? 390 : 240, true);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, WriteSongScreenshotTest,
                         testing::ValuesIn(testing_support::ShippedLevelsOfKind("WriteSong")),
                         [](const testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

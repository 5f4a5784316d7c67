#pragma once
// A shipped level drawn in a window, as the level screenshot tests of every kind take it.
#include <string>

namespace testing_support {

// Plays a shipped level in a window from its beginning under its solution script, saving
// <level>_start.png after startFrames frames and, with toTheWin, <level>_won.png once the script
// has won it; expects them to be drawn frames. (Software GL under Xvfb draws a frame in tens of
// milliseconds, so a whole level costs as many seconds.)
void ExpectLevelDrawn(const std::string& level, int startFrames, bool toTheWin);

}  // namespace testing_support

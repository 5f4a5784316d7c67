#pragma once
// A shipped level drawn in a window, as the level screenshot tests of every kind take it.
#include <string>

namespace testing_support {

// Plays a shipped level in a window from its beginning under its solution script, saving
// <level>_start.png of frame startFrames and, with toTheWin, <level>_won.png of the frame after the
// script has won it; expects them to be drawn frames. Only those two frames reach the window.
void ExpectLevelDrawn(const std::string& level, int startFrames, bool toTheWin);

}  // namespace testing_support

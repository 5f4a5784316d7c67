#pragma once
// What the window-mode screenshot tests share: saving the frame drawn last where the pictures are
// kept for a look (build/screenshots/), reading it back, and telling a drawn frame from a blank one.
#include <cstddef>
#include <string>

#include "engine/render/ImageCodec.h"

namespace testing_support {

// Saves the frame the current graphics runtime drew last as build/screenshots/<name> (a PNG;
// name may hold folders) and returns it decoded. A frame that cannot be saved or read back fails
// the test and gives an empty image.
engine::DecodedImage CaptureScreenshot(const std::string& name);

// Plays a shipped level in a window from its beginning under its solution script, saving
// <level>_start.png after startFrames frames and, with toTheWin, <level>_won.png once the script
// has won it; expects them to be drawn frames. (Software GL under Xvfb draws a frame in tens of
// milliseconds, so a whole level costs as many seconds.)
void ExpectLevelDrawn(const std::string& level, int startFrames, bool toTheWin);

// Distinct colours, at 5 bits a channel, over every seventh pixel: a drawn frame has many, a blank
// or failed one a handful.
size_t DistinctColours(const engine::DecodedImage& image);

}  // namespace testing_support

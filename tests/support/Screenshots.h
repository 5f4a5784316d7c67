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

// Distinct colours, at 5 bits a channel, over every seventh pixel: a drawn frame has many, a blank
// or failed one a handful.
size_t DistinctColours(const engine::DecodedImage& image);

}  // namespace testing_support

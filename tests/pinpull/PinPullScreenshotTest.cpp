// The first pin-pulling level drawn for real (an OpenGL window; Xvfb in CI), a second after it
// began: the tower, its pins and knots, the girl and the man, and the tutorial hand. Skipped where
// there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/ImageCodec.h"
#include "support/LevelHarness.h"

namespace {

TEST(PinPullScreenshot, TheFirstLevelIsDrawnWithItsTowerPinsAndCast) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  ASSERT_TRUE(level.Load("PinPull_1"));
  level.Begin();
  level.RunFrames(60);

  const std::filesystem::path file = std::filesystem::path(OSTRAK_BINARY_DIR) / "screenshots" / "PinPull_1.png";
  level.SaveScreenshot(file);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::DecodedImage image;
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << error;
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 60u) << "sky, stone, wood, pins, knots, spikes and the characters";
}

}  // namespace

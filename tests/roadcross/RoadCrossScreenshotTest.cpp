// The first road-crossing level drawn in a real window: road, lanes, cars, the guy and the girl.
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

TEST(RoadCrossScreenshotTest, FirstLevelDrawsAFinishedScene) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  testing_support::LevelHarness level({.seed = 1, .windowed = true});
  ASSERT_NE(level.Load("RoadCross_1"), nullptr);
  level.Begin();
  // Late enough for the first cars to be on screen and the hot dog in his hand.
  level.RunFrames(140);
  const std::filesystem::path file = OSTRAK_BINARY_DIR "/screenshots/RoadCross_1.png";
  level.SaveScreenshot(file);

  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  engine::DecodedImage image;
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << error;
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 97)
    colours.insert(static_cast<uint32_t>(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]));
  EXPECT_GT(colours.size(), 50u) << "the frame looks blank";
}

}  // namespace

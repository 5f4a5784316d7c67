#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/app/GraphicsRuntime.h"

namespace testing_support {

engine::DecodedImage CaptureScreenshot(const std::string& name) {
  const auto file = std::filesystem::path(OSTRAK_BINARY_DIR) / "screenshots" / name;
  std::filesystem::create_directories(file.parent_path());
  engine::DecodedImage image;
  std::string error;
  engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current();
  if (!graphics || !graphics->SaveScreenshot(file, error)) {
    ADD_FAILURE() << file << ": " << (graphics ? error : "no graphics runtime");
    return image;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << file << ": " << error;
  return image;
}

size_t DistinctColours(const engine::DecodedImage& image) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    colours.insert(
        static_cast<uint32_t>((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3)));
  return colours.size();
}

}  // namespace testing_support

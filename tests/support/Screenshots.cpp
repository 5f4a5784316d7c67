/*
 * Saves the last drawn frame as a file, decodes that same file, and counts colours in the result,
 * so a capture also tests the written picture.
 */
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
  // Made first, since the name may hold folders that do not exist yet.
  std::filesystem::create_directories(file.parent_path());
  engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current();
  if (!graphics) {
    ADD_FAILURE() << file << ": no graphics runtime";
    return {};
  }
  if (const engine::Status saved = graphics->SaveScreenshot(file); !saved) {
    ADD_FAILURE() << file << ": " << saved.error();
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = engine::ImageCodec::Decode(bytes);
  EXPECT_TRUE(image) << file << ": " << image.error();
  return std::move(image).value_or(engine::DecodedImage());
}

// Steps 28 bytes, which is 7 RGBA pixels. Dropping 3 bits per channel merges near shades: 8 and 15
// both become 1.
size_t DistinctColours(const engine::DecodedImage& image) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    colours.insert(
        static_cast<uint32_t>((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3)));
  return colours.size();
}

}  // namespace testing_support

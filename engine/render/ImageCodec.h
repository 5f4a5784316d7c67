#pragma once
// PNG and JPEG decoding and PNG writing (stb_image, stb_image_write). Pixel rows are bottom row
// first on both sides, the order of Texture2D and of the graphics device's read-backs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Expected.h"

namespace engine {

struct ImageSize {
  int width = 0, height = 0;
};

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, bottom row first
};

class ImageCodec {
 public:
  // Fails with the reason when the bytes are not a picture stb_image can read.
  static Expected<DecodedImage> Decode(std::string_view bytes);
  // The picture's size from its header alone, or the reason Decode would refuse it.
  static Expected<ImageSize> Measure(std::string_view bytes);
  static Status WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine

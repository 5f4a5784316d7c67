#pragma once
// PNG and JPEG decoding and PNG writing (stb_image, stb_image_write). Pixel rows are bottom row
// first on both sides, the order of Texture2D and of the graphics device's read-backs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, bottom row first
};

class ImageCodec {
 public:
  // False, with the reason, when the bytes are not a picture stb_image can read.
  static bool Decode(std::string_view bytes, DecodedImage& out, std::string& error);
  // The picture's size from its header alone; false, with the reason, as Decode would refuse it.
  static bool Measure(std::string_view bytes, int& width, int& height, std::string& error);
  static bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                       std::string& error);
};

}  // namespace engine

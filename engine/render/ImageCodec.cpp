#include "engine/render/ImageCodec.h"

#include <cstring>
#include <limits>

#include "engine/render/JpegHuffmanCheck.h"

// Private copies of the stb implementations: other modules reach pictures through this class.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> scratch(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + row * static_cast<size_t>(y);
    uint8_t* b = rgba.data() + row * static_cast<size_t>(height - 1 - y);
    std::memcpy(scratch.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, scratch.data(), row);
  }
}

// Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
std::string NotAPicture() {
  // stb leaves the reason unset on some paths (a short zlib stream among them).
  const char* reason = stbi_failure_reason();
  return std::string("not a PNG or JPEG picture (") + (reason ? reason : "undecodable") + ")";
}

}  // namespace

bool ImageCodec::Decode(std::string_view bytes, DecodedImage& out, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "no picture data";
    return false;
  }
  if (auto fault = FindJpegHuffmanFault(bytes)) {
    error = "not a PNG or JPEG picture (" + *fault + ")";
    return false;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    error = NotAPicture();
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  // Files store the top row first; the engine's pixel arrays start at the bottom.
  FlipRows(out.rgba, width, height);
  return true;
}

bool ImageCodec::Measure(std::string_view bytes, int& width, int& height, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "no picture data";
    return false;
  }
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                             &height, &channels)) {
    error = NotAPicture();
    return false;
  }
  return true;
}

bool ImageCodec::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "picture size does not match its pixels";
    return false;
  }
  std::vector<uint8_t> topFirst = rgba;
  FlipRows(topFirst, width, height);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, topFirst.data(), width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine

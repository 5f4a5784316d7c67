#include "tools/texgen/DecodedPng.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

DecodedPng DecodePng(const std::vector<std::uint8_t>& bytes, std::string& error) {
  DecodedPng png;
  static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < sizeof(SIGNATURE) || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes.begin())) {
    error = "no PNG signature";
    return png;
  }
  int channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &png.width, &png.height, &channels, 4);
  if (pixels == nullptr) {
    error = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "undecodable";
    return png;
  }
  png.rgba.assign(pixels, pixels + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 4);
  stbi_image_free(pixels);
  error.clear();
  return png;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path AssetsRoot() { return OSTRAK_ASSETS_DIR; }

std::string ReadManifestText() {
  const auto bytes = ReadBytes(AssetsRoot() / "Textures" / "textures.json");
  return std::string(bytes.begin(), bytes.end());
}

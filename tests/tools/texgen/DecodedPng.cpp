/*
 * Decodes PNG bytes into rows of RGBA pixels and gives the tests their way to the generated assets
 * and the texture manifest. ReadBytes yields an empty vector for a file that cannot be opened,
 * which DecodePng then turns down for its missing signature.
 */
#include "tools/texgen/DecodedPng.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

engine::Expected<DecodedPng> DecodePng(const std::vector<std::uint8_t>& bytes) {
  using Decoded = engine::Expected<DecodedPng>;
  DecodedPng png;
  static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // stb_image reads other formats too, so without this check a JPEG named .png would pass.
  if (bytes.size() < sizeof(SIGNATURE) || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes.begin()))
    return Decoded::Fail("no PNG signature");
  int channels = 0;
  // The final 4 asks for RGBA whatever the file stores; channels receives the file's own count and
  // is not used.
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &png.width, &png.height, &channels, 4);
  if (pixels == nullptr) return Decoded::Fail(stbi_failure_reason() != nullptr ? stbi_failure_reason() : "undecodable");
  png.rgba.assign(pixels, pixels + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 4);
  stbi_image_free(pixels);
  return Decoded::Ok(std::move(png));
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

#pragma once
// Reads the generated pictures back through a real PNG decoder, as the game's loader will.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Expected.h"

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom

  std::uint8_t Red(int x, int y) const { return rgba[Offset(x, y)]; }
  std::uint8_t Alpha(int x, int y) const { return rgba[Offset(x, y) + 3]; }
  const std::uint8_t* Pixel(int x, int y) const { return &rgba[Offset(x, y)]; }

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// The picture, or why the bytes are not a PNG picture.
engine::Expected<DecodedPng> DecodePng(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// The assets root the build generated into, and its texture manifest.
std::filesystem::path AssetsRoot();
std::string ReadManifestText();

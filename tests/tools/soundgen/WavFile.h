#pragma once
// Reads the generated sound files back: the RIFF chunks are walked and checked, not assumed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Expected.h"

struct WavFile {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::vector<std::int16_t> samples;

  double Seconds() const { return sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / sampleRate; }
};

// The file, or what is wrong with it.
engine::Expected<WavFile> ReadWav(const std::filesystem::path& path);
engine::Expected<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

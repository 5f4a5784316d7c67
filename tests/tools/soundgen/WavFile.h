#pragma once
// Reads the generated sound files back: the RIFF chunks are walked and checked, not assumed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

// Empty `error` on success; otherwise what is wrong with the file.
WavFile ReadWav(const std::filesystem::path& path, std::string& error);
WavFile ParseWav(const std::vector<std::uint8_t>& bytes, std::string& error);

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

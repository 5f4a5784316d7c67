#include "tools/soundgen/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WavFile ReadWav(const std::filesystem::path& path, std::string& error) {
  if (!std::filesystem::exists(path)) {
    error = "missing " + path.string();
    return {};
  }
  return ParseWav(ReadFileBytes(path), error);
}

WavFile ParseWav(const std::vector<std::uint8_t>& bytes, std::string& error) {
  WavFile wav;
  error.clear();
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return wav;
  }
  if (U32At(bytes, 4) != bytes.size() - 8) {
    error = "RIFF size does not match the file";
    return wav;
  }
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = U32At(bytes, at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      error = "chunk runs past the end of the file";
      return wav;
    }
    if (TagAt(bytes, at, "fmt ") && size >= 16) {
      wav.format = U16At(bytes, body);
      wav.channels = U16At(bytes, body + 2);
      wav.sampleRate = U32At(bytes, body + 4);
      wav.byteRate = U32At(bytes, body + 8);
      wav.blockAlign = U16At(bytes, body + 12);
      wav.bitsPerSample = U16At(bytes, body + 14);
      haveFormat = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!haveFormat || wav.bitsPerSample != 16 || size % 2 != 0) {
        error = "data before a 16-bit format chunk";
        return wav;
      }
      wav.samples.resize(size / 2);
      for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<std::int16_t>(U16At(bytes, body + 2 * i));
      }
      return wav;
    }
    at = body + size + (size & 1);
  }
  error = "no data chunk";
  return wav;
}

/*
 * Turns the bytes of a WAV file into a WavFile, or into a message naming the check that failed.
 * ReadWav reads a file whole and hands its bytes to ParseWav, which takes bytes from memory just
 * as well. ParseWav checks the RIFF header, then steps from chunk to chunk until it meets the
 * sample data. The small readers at the top check no bounds, so ParseWav has to test the size
 * before it calls them.
 */
#include "tools/soundgen/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Joins the bytes lowest first, whatever the machine's own byte order: 78 56 34 12 gives
// 0x12345678.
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

engine::Expected<WavFile> ReadWav(const std::filesystem::path& path) {
  // Without this test a missing file would read as no bytes and be reported as not being
  // RIFF/WAVE.
  if (!std::filesystem::exists(path)) return engine::Expected<WavFile>::Fail("missing " + path.string());
  return ParseWav(ReadFileBytes(path));
}

engine::Expected<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes) {
  using Parsed = engine::Expected<WavFile>;
  WavFile wav;
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
    return Parsed::Fail("not a RIFF/WAVE file");
  if (U32At(bytes, 4) != bytes.size() - 8) return Parsed::Fail("RIFF size does not match the file");
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = U32At(bytes, at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return Parsed::Fail("chunk runs past the end of the file");
    // The fields reach up to body + 15, so a shorter format chunk is stepped over like an unknown
    // one.
    if (TagAt(bytes, at, "fmt ") && size >= 16) {
      wav.format = U16At(bytes, body);
      wav.channels = U16At(bytes, body + 2);
      wav.sampleRate = U32At(bytes, body + 4);
      wav.byteRate = U32At(bytes, body + 8);
      wav.blockAlign = U16At(bytes, body + 12);
      wav.bitsPerSample = U16At(bytes, body + 14);
      haveFormat = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!haveFormat || wav.bitsPerSample != 16 || size % 2 != 0)
        return Parsed::Fail("data before a 16-bit format chunk");
      wav.samples.resize(size / 2);
      for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<std::int16_t>(U16At(bytes, body + 2 * i));
      }
      return Parsed::Ok(std::move(wav));
    }
    // An odd-sized body is followed by a pad byte that its size leaves out: 5 bytes at 20 put the
    // next chunk at 26.
    at = body + size + (size & 1);
  }
  return Parsed::Fail("no data chunk");
}

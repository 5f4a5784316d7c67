/*
 * Encodes a signal as a WAV image in memory: EncodeWav checks the size, then writes the header and
 * samples in order through ByteSink, which appends to the caller's vector. Quantise converts each
 * float to 16 bits on the way.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace SoundGen {
namespace {

class ByteSink {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void Tag(std::string_view fourCharacters) {
    bytes_.insert(bytes_.end(), fourCharacters.begin(), fourCharacters.end());
  }
  // Low byte first, as RIFF requires on any host; U32 builds on this, so 0x12345678 becomes 78 56
  // 34 12.
  void U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

std::int16_t Quantise(float sample) {
  const float held = std::clamp(sample, -1.0f, 1.0f);
  // Scaling by 32767 keeps both signs symmetric: -1.0 gives -32767, and 1.0 still fits.
  return static_cast<std::int16_t>(std::lround(held * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Signal& samples) {
  constexpr std::uint32_t bytesPerSample = WAV_BITS_PER_SAMPLE / 8;
  const std::size_t dataBytes = samples.size() * bytesPerSample * WAV_CHANNELS;
  // Must precede the narrowing casts below, or the size fields could wrap.
  if (dataBytes > std::numeric_limits<std::uint32_t>::max() - WAV_HEADER_BYTES) {
    throw std::length_error("sound too long for a WAV file");
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(WAV_HEADER_BYTES + dataBytes);
  ByteSink sink(bytes);
  sink.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field, so an empty signal gives 36.
  sink.U32(static_cast<std::uint32_t>(WAV_HEADER_BYTES - 8 + dataBytes));
  sink.Tag("WAVE");
  sink.Tag("fmt ");
  sink.U32(16);  // size of the PCM format block
  sink.U16(1);   // PCM
  sink.U16(WAV_CHANNELS);
  sink.U32(SAMPLE_RATE);
  sink.U32(SAMPLE_RATE * WAV_CHANNELS * bytesPerSample);
  sink.U16(WAV_CHANNELS * bytesPerSample);
  sink.U16(WAV_BITS_PER_SAMPLE);
  sink.Tag("data");
  sink.U32(static_cast<std::uint32_t>(dataBytes));
  for (float sample : samples) {
    sink.U16(static_cast<std::uint16_t>(Quantise(sample)));
  }
  return bytes;
}

}  // namespace SoundGen

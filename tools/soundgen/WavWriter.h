#pragma once
// RIFF/WAVE encoding: 16-bit PCM, one channel, SAMPLE_RATE.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

constexpr int WAV_BITS_PER_SAMPLE = 16;
constexpr int WAV_CHANNELS = 1;
constexpr std::size_t WAV_HEADER_BYTES = 44;

// Samples outside -1..1 are held at full scale rather than wrapped.
std::vector<std::uint8_t> EncodeWav(const Signal& samples);

}  // namespace SoundGen

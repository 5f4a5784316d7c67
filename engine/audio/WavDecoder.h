#pragma once
// Decoding of RIFF/WAVE files: PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or in the
// extensible layout, mono or stereo. Everything else, and every inconsistent file, is refused with
// the reason. The ".wav" asset loader uses it.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Expected.h"

namespace engine::audio {

class AudioClip;

// The clip, or the reason the bytes are not a usable WAV file.
Expected<std::shared_ptr<AudioClip>> DecodeWav(std::span<const uint8_t> bytes);

}  // namespace engine::audio

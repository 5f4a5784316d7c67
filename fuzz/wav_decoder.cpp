// Sound files are read from the assets folder; no byte sequence may crash the decoder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto clip = engine::audio::DecodeWav(std::span<const uint8_t>(data, size));
  if (!clip && clip.error().empty()) __builtin_trap();  // a refusal always says why
  return 0;
}

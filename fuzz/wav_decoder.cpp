// Sound files are read from the assets folder; no byte sequence may crash the decoder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto clip = engine::audio::DecodeWav(std::span<const uint8_t>(data, size), error);
  if (!clip && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}

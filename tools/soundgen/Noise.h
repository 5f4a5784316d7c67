#pragma once
// Seeded noise sources.
#include <cstdint>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// Uniform white noise, full scale; the same seed always gives the same samples.
Signal WhiteNoise(double seconds, std::uint64_t seed);

// Ringing string (Karplus-Strong): a burst of noise circulating in a short delay line that loses
// its highs on every pass. `brightness` 0 to 1 sets how long the highs last.
Signal PluckedString(double frequency, double seconds, double brightness, std::uint64_t seed);

}  // namespace SoundGen

#pragma once
// A small seeded generator of our own: the standard distributions differ between library versions,
// and every build must produce the same sounds byte for byte.
#include <cstdint>

namespace SoundGen {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  double Between(double low, double high) { return low + (high - low) * Uniform(); }

  float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

 private:
  std::uint64_t state_;
};

}  // namespace SoundGen

#pragma once
// The run's one random generator. Seeded from --seed; headless runs without a seed use a fixed one
// so the same input gives the same run.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer in [min, max): the upper bound is excluded. Returns min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max]: both bounds included.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float value();
};

}  // namespace engine

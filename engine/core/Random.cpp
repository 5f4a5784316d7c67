/*
 * Draws all numbers from a single generator created on first use, so results depend on the seed
 * and on the order of calls.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(20261223);
  return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // uniform_real_distribution excludes its upper end; nextafter brings it in.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.f))(Generator());
}

float Random::value() { return Range(0.f, 1.f); }

}  // namespace engine

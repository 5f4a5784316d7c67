/*
 * Makes repeatable noise in three layers. Lattice points are hashed together with the seed, the
 * four points around a position are blended into a smooth value, and several such values at
 * doubling scales are averaged. Lattice coordinates are wrapped before hashing, which is what
 * makes the smooth kinds repeat.
 */
#include "tools/texgen/Noise.h"

#include <cmath>

namespace TexGen {

namespace {

// C++ keeps the sign of the dividend in %, so -1 with a period of 4 gives -1 and is lifted to 3.
int Wrap(int v, int period) {
  const int m = v % period;
  return m < 0 ? m + period : m;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Noise::Hash(int x, int y) const {
  std::uint32_t h =
      seed_ ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^ (static_cast<std::uint32_t>(y) * 0xD8163841u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float Noise::Value(float x, float y, int period) const {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const float tx = Fade(x - fx);
  const float ty = Fade(y - fy);
  const float a = Hash(Wrap(x0, period), Wrap(y0, period));
  const float b = Hash(Wrap(x0 + 1, period), Wrap(y0, period));
  const float c = Hash(Wrap(x0, period), Wrap(y0 + 1, period));
  const float d = Hash(Wrap(x0 + 1, period), Wrap(y0 + 1, period));
  const float top = a + (b - a) * tx;
  const float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int period, int octaves) const {
  float sum = 0;
  float weight = 1;
  float total = 0;
  float scale = 1;
  for (int i = 0; i < octaves; ++i) {
    // The period grows with the scale: 4 cells become 8 in the second octave, so both octaves
    // repeat over the same distance.
    sum += Value(x * scale, y * scale, period * static_cast<int>(scale)) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2.0f;
  }
  return sum / total;
}

}  // namespace TexGen

#pragma once
// Seeded noise for organic surfaces (wood grain, asphalt, paper). Integer hashing only, so the same
// seed gives the same picture on every machine; the smooth kinds repeat, so tiles join seamlessly.
#include <cstdint>

namespace TexGen {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : seed_(seed) {}

  // White noise in 0..1 for a lattice point.
  float Hash(int x, int y) const;
  // Smooth value noise in 0..1, with lattice cells of one unit, repeating every `period` cells.
  float Value(float x, float y, int period) const;
  // Octaves of value noise, each twice as fine and half as strong; repeats every `period` cells.
  float Fractal(float x, float y, int period, int octaves) const;

 private:
  std::uint32_t seed_;
};

}  // namespace TexGen

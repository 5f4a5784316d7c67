/*
 * Computes a small set of textures in code. Each public getter keeps its texture in a
 * function-local static, so the pixels are made on the first call and later calls hand out the
 * same shared object; a change made through one holder shows for the others. The shapes share one
 * rasteriser that turns a coverage function into alpha, and Find maps names onto the getters.
 */
#include "engine/render/BuiltinTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kShapeSize = 64;

std::shared_ptr<Texture2D> Solid(Color32 color) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  texture->Fill(color);
  texture->SetAssetPath("Builtin/Solid");
  return texture;
}

// A white shape whose alpha comes from coverage(x, y) for pixel centres in 0..size.
std::shared_ptr<Texture2D> Shape(const std::function<float(float, float)>& coverage, bool mipmaps) {
  auto texture = std::make_shared<Texture2D>(kShapeSize, kShapeSize, TextureFormat::RGBA32, mipmaps);
  for (int y = 0; y < kShapeSize; ++y)
    for (int x = 0; x < kShapeSize; ++x) {
      // The coverage functions may return values far outside 0..1, so the clamp has to come before
      // the cast to a byte: 0.5 becomes 128, and -8.7 becomes 0 instead of wrapping.
      const float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
      // Colour stays white even where alpha is 0, so filtering across the edge does not mix in a
      // dark fringe.
      texture->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.f))});
    }
  return texture;
}

// Turns the signed distance to the outline, negative inside, into coverage. qx and qy tell how far
// the point lies beyond the inner 16 px square whose corners are the arc centres. Pixel centre
// (0.5, 32.5) has qx 23.5 and qy -7.5, so outside is -0.5 and coverage 1.
float RoundedRectCoverage(float x, float y) {
  constexpr float kRadius = 24.f, kHalf = kShapeSize * 0.5f;
  const float qx = std::abs(x - kHalf) - (kHalf - kRadius), qy = std::abs(y - kHalf) - (kHalf - kRadius);
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - kRadius;
  return 0.5f - outside;
}

// Coverage falls from 1 to 0 between 31 and 32 px from the centre, so the half-covered outline has
// radius 31.5.
float CircleCoverage(float x, float y) {
  constexpr float kHalf = kShapeSize * 0.5f;
  return kHalf - 0.5f - std::hypot(x - kHalf, y - kHalf) + 0.5f;
}

float SoftDotCoverage(float x, float y) {
  constexpr float kHalf = kShapeSize * 0.5f;
  const float r = std::hypot(x - kHalf, y - kHalf) / kHalf;
  const float t = std::clamp(1.f - r, 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// Tileable value noise: a few octaves of smoothly blended lattice values from a fixed hash.
std::shared_ptr<Texture2D> MakeNoise() {
  constexpr int kSize = 128;
  const auto lattice = [](int x, int y, int period) {
    // Wrapping by the octave's period makes the texture tile: in the last column fx is 7.9375 for
    // period 8, and its right-hand neighbour 8 wraps to lattice column 0.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(period) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
  };
  const auto smooth = [](float t) { return t * t * (3.f - 2.f * t); };
  auto texture = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32, true);
  texture->SetWrapMode(TextureWrapMode::Repeat);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float value = 0, weight = 0, amplitude = 1;
      // Lattice cells are 16, 8, 4 and 2 px wide with weights 1, 0.5, 0.25 and 0.125. Dividing by
      // their sum, 1.875, brings the total back to 0..1.
      for (int period = 8; period <= 64; period *= 2) {
        const float fx = static_cast<float>(x) * period / kSize, fy = static_cast<float>(y) * period / kSize;
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const float tx = smooth(fx - static_cast<float>(ix)), ty = smooth(fy - static_cast<float>(iy));
        const float bottom = lattice(ix, iy, period) + (lattice(ix + 1, iy, period) - lattice(ix, iy, period)) * tx;
        const float top =
            lattice(ix, iy + 1, period) + (lattice(ix + 1, iy + 1, period) - lattice(ix, iy + 1, period)) * tx;
        value += (bottom + (top - bottom) * ty) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
      }
      const auto v = static_cast<uint8_t>(std::lround(std::clamp(value / weight, 0.f, 1.f) * 255.f));
      texture->SetPixel32(x, y, {v, v, v, 255});
    }
  texture->SetAssetPath("Builtin/Noise");
  return texture;
}

}  // namespace

const std::shared_ptr<Texture2D>& BuiltinTextures::Noise() {
  static const auto texture = MakeNoise();
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::White() {
  static const auto texture = Solid({255, 255, 255, 255});
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::Black() {
  static const auto texture = Solid({0, 0, 0, 255});
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::Clear() {
  static const auto texture = Solid({0, 0, 0, 0});
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::RoundedRect() {
  static const auto texture = Shape(RoundedRectCoverage, false);
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::Circle() {
  static const auto texture = Shape(CircleCoverage, true);
  return texture;
}

const std::shared_ptr<Texture2D>& BuiltinTextures::SoftDot() {
  static const auto texture = Shape(SoftDotCoverage, true);
  return texture;
}

// Matches exactly, case included. The caller shares the getter's object and must check for null.
std::shared_ptr<Texture2D> BuiltinTextures::Find(std::string_view name) {
  if (name == "White") return White();
  if (name == "Black") return Black();
  if (name == "Clear") return Clear();
  if (name == "RoundedRect") return RoundedRect();
  if (name == "Circle") return Circle();
  if (name == "SoftDot") return SoftDot();
  if (name == "Noise") return Noise();
  return nullptr;
}

}  // namespace engine

#include "engine/render/BuiltinTextures.h"

#include <algorithm>
#include <cmath>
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
      const float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
      texture->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.f))});
    }
  return texture;
}

float RoundedRectCoverage(float x, float y) {
  constexpr float kRadius = 24.f, kHalf = kShapeSize * 0.5f;
  const float qx = std::abs(x - kHalf) - (kHalf - kRadius), qy = std::abs(y - kHalf) - (kHalf - kRadius);
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - kRadius;
  return 0.5f - outside;
}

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

}  // namespace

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

std::shared_ptr<Texture2D> BuiltinTextures::Find(std::string_view name) {
  if (name == "White") return White();
  if (name == "Black") return Black();
  if (name == "Clear") return Clear();
  if (name == "RoundedRect") return RoundedRect();
  if (name == "Circle") return Circle();
  if (name == "SoftDot") return SoftDot();
  return nullptr;
}

}  // namespace engine

/*
 * Computes the pictures of the simulated ads pixel by pixel from a single colour. Both kinds
 * sample at pixel centres and put their shape into the alpha channel, so the edges come out
 * smoothed. Nothing is kept between calls.
 */
#include "platform/ads/CreativeArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Platform {
namespace {

// Alpha comes out as 1 whatever the inputs hold, so callers set the shape's coverage afterwards.
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// How much of the pixel lies inside a rectangle of the texture's size with rounded corners.
float RoundedCoverage(float x, float y, float width, float height, float radius) {
  // dx and dy are zero except within radius of an edge. In a 100 by 100 picture with radius 10,
  // the corner pixel at (0.5, 0.5) gets 10 - 13.4 + 0.5, clamped to 0, while (0.5, 50) gets 10 -
  // 9.5 + 0.5 = 1.
  const float dx = std::max({radius - x, x - (width - radius), 0.0f});
  const float dy = std::max({radius - y, y - (height - radius), 0.0f});
  return std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<engine::Texture2D> CreativeArt::Poster(const engine::Color& color, int width, int height,
                                                       float cornerRadius) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  const engine::Color dark = Mix(color, engine::Color::Black(), 0.45f);
  const engine::Color light = Mix(color, engine::Color::White(), 0.6f);
  const float aspect = static_cast<float>(height) / static_cast<float>(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      const engine::Color base = Mix(dark, color, std::clamp(0.5f * (u + v), 0.0f, 1.0f));
      // Scaling by aspect measures both axes in picture widths, which keeps the highlight round on
      // a wide poster.
      const float dx = u - 0.68f, dy = (v - 0.62f) * aspect;
      const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / 0.3f, 0.0f, 1.0f);
      // Soft diagonal bands, as on a printed poster.
      const float band = 0.06f * std::sin((u - v * aspect) * 18.0f);
      engine::Color pixel = Mix(base, light, std::clamp(glow * glow + band, 0.0f, 1.0f));
      pixel.a = RoundedCoverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(width),
                                static_cast<float>(height), cornerRadius);
      texture->SetPixel(x, y, pixel);
    }
  }
  texture->Apply();
  return texture;
}

std::shared_ptr<engine::Texture2D> CreativeArt::Icon(const engine::Color& color, int size) {
  auto texture = std::make_shared<engine::Texture2D>(size, size);
  // The disc stops short of the border to leave room for its soft edge: at size 100, coverage
  // reaches 0 at 46.5 pixels from the centre, inside the 50 available.
  const float radius = static_cast<float>(size) * 0.46f, centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f - centre, py = static_cast<float>(y) + 0.5f - centre;
      const float coverage = std::clamp(radius - std::hypot(px, py) + 0.5f, 0.0f, 1.0f);
      const float shine = std::clamp(py / radius, 0.0f, 1.0f) * 0.45f;
      texture->SetPixel(x, y, Mix(color, engine::Color::White(), shine).WithAlpha(coverage));
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace Platform

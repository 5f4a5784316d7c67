#pragma once
// Colours with straight (not premultiplied) alpha, components 0..1, in the sRGB values artists pick.
#include <cstdint>

namespace TexGen {

struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// 0xRRGGBB, fully opaque unless an alpha is given.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

constexpr Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Towards black (amount > 0) keeping the hue, as outlines and shadowed sides want.
constexpr Rgba Darker(Rgba c, float amount) { return Mix(c, Rgba{0, 0, 0, c.a}, amount); }
constexpr Rgba Lighter(Rgba c, float amount) { return Mix(c, Rgba{1, 1, 1, c.a}, amount); }

constexpr Rgba WHITE = {1, 1, 1, 1};
constexpr Rgba CLEAR_WHITE = {1, 1, 1, 0};

}  // namespace TexGen

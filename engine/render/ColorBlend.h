#pragma once
// Blending of colours as gradients, tints and fades need it.
#include "engine/core/Color.h"

namespace engine {

// a blended towards b by t (not clamped).
inline Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Component by component: a tint applied to a colour.
inline Color MultiplyColor(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine

/*
 * Builds the colour functions that fill shapes; each holds copies of its arguments, so it can
 * outlive the call.
 */
#include "tools/texgen/Paint.h"

#include <algorithm>

namespace TexGen {

Paint Solid(Rgba colour) {
  return [=](Vec2) { return colour; };
}

Paint VerticalGradient(float fromY, Rgba top, float toY, Rgba bottom) {
  return LinearGradient({0, fromY}, top, {0, toY}, bottom);
}

Paint LinearGradient(Vec2 from, Rgba start, Vec2 to, Rgba end) {
  const Vec2 axis = to - from;
  const float len2 = Dot(axis, axis);
  return [=](Vec2 p) {
    // If both ends coincide, every point takes the start colour and nothing is divided by zero.
    const float t = len2 > 0.0f ? std::clamp(Dot(p - from, axis) / len2, 0.0f, 1.0f) : 0.0f;
    return Mix(start, end, t);
  };
}

Paint RadialGradient(Vec2 center, float radius, Rgba inner, Rgba outer) {
  return [=](Vec2 p) { return Mix(inner, outer, std::clamp(Length(p - center) / radius, 0.0f, 1.0f)); };
}

}  // namespace TexGen

#pragma once
// Two-component vector for drawing in pixel space: x to the right, y downwards, as image rows run.
#include <cmath>

namespace TexGen {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Positive angles turn clockwise on screen, because y points down.
inline Vec2 Rotated(Vec2 a, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// The point on a circle at an angle measured clockwise from "up" (twelve o'clock).
inline Vec2 OnCircle(Vec2 center, float radius, float radiansFromUp) {
  return {center.x + radius * std::sin(radiansFromUp), center.y - radius * std::cos(radiansFromUp)};
}

constexpr float PI = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * PI / 180.0f; }

}  // namespace TexGen

// Utils: the geometry the mini-games share.
#include <algorithm>
#include <cmath>

#include "sdk/Utils.h"

namespace Ostrak {
namespace {

// A unit vector perpendicular to the unit vector n, chosen the same way every time: in the y-z
// plane when n leans towards z, else in the x-y plane.
glm::vec3 OrthoNormal(const glm::vec3& n) {
  constexpr float ONE_OVER_SQRT2 = 0.70710678118654752f;
  if (std::fabs(n.z) > ONE_OVER_SQRT2) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}

// Halfway along the great circle from v to -v: v turned a quarter turn about the perpendicular
// axis above, keeping its length.
glm::vec3 HalfwayToOpposite(const glm::vec3& v) {
  const float length = glm::length(v);
  const glm::vec3 n = v / length;
  return glm::cross(OrthoNormal(n), n) * length;
}

bool Within(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

glm::vec3 Utils::getMiddlePoint(const glm::vec3& a, const glm::vec3& b) { return (a + b) * 0.5f; }

glm::vec3 Utils::getMiddlePointWithLengh(const glm::vec3& p, glm::vec3 q, float lenght) {
  // Only P itself lies within a length of zero (or less); halving towards it would never get there.
  if (!(lenght > 0.0f)) return p;
  glm::vec3 middle = getMiddlePoint(p, q);
  while (glm::distance(p, middle) > lenght) {
    // Neighbouring floats (or an infinite Q) halve to themselves; stop rather than spin.
    if (middle == q) break;
    q = middle;
    middle = getMiddlePoint(p, q);
  }
  return middle;
}

float Utils::ClampAngle(float eulerAngles) {
  float angle = std::fmod(eulerAngles, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  // A tiny negative angle comes back as 360 after the addition; 360 is 0 here.
  return angle >= 360.0f ? 0.0f : angle;
}

std::vector<glm::vec2> Utils::ConvertToVector2Array(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec2> flat;
  flat.reserve(points.size());
  for (const glm::vec3& point : points) flat.emplace_back(point.x, point.y);
  return flat;
}

std::vector<glm::vec3> Utils::GetCirclePoints(const glm::vec3& center, const glm::vec3& up, float radius) {
  const glm::vec3 axis = up == glm::vec3(0.0f) ? glm::vec3(0.0f, 1.0f, 0.0f) : up;
  const glm::vec3 v = glm::normalize(axis) * radius;
  const glm::vec3 w = HalfwayToOpposite(v);
  const glm::vec3 u = glm::normalize(glm::cross(v, w)) * radius;
  std::vector<glm::vec3> points;
  points.reserve(CIRCLE_POINT_COUNT);
  points.push_back(center + u);
  for (int i = 0; i < CIRCLE_POINT_COUNT - 1; ++i) {
    const float angle = glm::radians(static_cast<float>(4 * i + 4));
    points.push_back(center + u * std::cos(angle) + w * std::sin(angle));
  }
  return points;
}

glm::vec3 Utils::GetLineFunction(const glm::vec3& f, const glm::vec3& g) {
  const float a = f.y - g.y;
  const float b = g.x - f.x;
  const float c = -(f.x * a) - f.y * b;
  return {a, b, c};
}

glm::vec3 Utils::GetIntersect(const glm::vec3& A, const glm::vec3& B, const glm::vec3& C, const glm::vec3& D) {
  const float den = (A.x - B.x) * (C.z - D.z) - (A.z - B.z) * (C.x - D.x);
  if (den == 0.0f) return glm::vec3(0.0f);
  const float dAB = A.x * B.z - A.z * B.x;
  const float dCD = C.x * D.z - C.z * D.x;
  const float x = (dAB * (C.x - D.x) - (A.x - B.x) * dCD) / den;
  const float z = (dAB * (C.z - D.z) - (A.z - B.z) * dCD) / den;
  if (Within(x, A.x, B.x) && Within(x, C.x, D.x) && Within(z, A.z, B.z) && Within(z, C.z, D.z)) return {x, 0.0f, z};
  return glm::vec3(0.0f);
}

}  // namespace Ostrak

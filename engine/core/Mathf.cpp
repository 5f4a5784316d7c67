/*
 * Interpolation, angle and smoothing functions that keep no state of their own; what SmoothDamp
 * must remember is the velocity its caller passes back in. The scalar angle helpers rest on
 * Repeat, which wraps differences into one turn, and the clamped blends on Clamp01. Angles go in
 * and out in degrees, while acos and angleAxis work in radians.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for descending ranges too: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
// instead of dividing by zero.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }

// floor rounds down, so negative values wrap upwards: -1 with length 3 gives 2. The clamp catches
// rounding just outside the range.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // With length 3, t = 4 lies 1 past the peak and gives 2.
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The goal is current + delta, not target, so the step may cross 360: from 350 towards 10 by at
  // most 5 gives 355. The result is not wrapped.
  return MoveTowards(current, current + delta, maxDelta);
}

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude; the tiny floor lets two zeros compare equal
  // under the strict less-than.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8.f);
}

float EaseOutQuad(float a, float b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t * (2.f - t);
}

float EaseInOutQuad(float a, float b, float t) {
  t = Clamp01(t);
  // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  const float eased = t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
  return a + (b - a) * eased;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) by a polynomial: x = 1 gives 1 / 2.715, about 0.368.
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by shortening the gap: with maxSpeed 2 and smoothTime 0.5, going from 0 to 10
  // aims at 1 for this call.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float output = clampedTarget + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.f) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  // The cap applies to the length, not to each axis, so the direction of travel is kept.
  if (length > maxChange) change = change / length * maxChange;
  const glm::vec3 clampedTarget = current - change;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  glm::vec3 output = clampedTarget + (change + temp) * e;
  // A positive dot product means the output lies beyond the target as seen from current.
  if (glm::dot(target - current, output - target) > 0.f) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const glm::vec3 offset = target - current;
  const float distance = glm::length(offset);
  // The zero test matters when maxDistance is negative, where the first test fails and the
  // division below would be by zero.
  if (distance <= maxDistance || distance == 0.f) return target;
  return current + offset / distance * maxDistance;
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = Clamp01(t);
  const float lengthA = glm::length(a), lengthB = glm::length(b);
  // A vector of almost no length has no direction to turn, so the blend is linear.
  if (lengthA < 1e-9f || lengthB < 1e-9f) return Lerp(a, b, t);
  const glm::vec3 ua = a / lengthA, ub = b / lengthB;
  const float cosine = Clamp(glm::dot(ua, ub), -1.f, 1.f);
  const float length = LerpUnclamped(lengthA, lengthB, t);
  // Nearly parallel directions give a cross product too short for a reliable axis; a normalized
  // linear blend is close enough.
  if (cosine > 0.9999f) return glm::normalize(ua + (ub - ua) * t) * length;
  glm::vec3 axis = glm::cross(ua, ub);
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: any perpendicular works; take one that does not depend on rounding.
    axis = glm::cross(ua, std::abs(ua.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  const float angle = std::acos(cosine) * t;
  return glm::angleAxis(angle, glm::normalize(axis)) * ua * length;
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  return std::acos(Clamp(glm::dot(from, to) / denominator, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float angle = Angle(from, to);
  // From x to y is 90 about z and -90 about -z.
  return glm::dot(axis, glm::cross(from, to)) < 0.f ? -angle : angle;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

glm::quat RotateTowards(const glm::quat& a, const glm::quat& b, float maxDegrees) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. It is the cosine of
  // half the angle, hence the doubling below.
  const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  const float angle = 2.f * std::acos(dot) * kRad2Deg;
  if (angle < 1e-4f) return b;
  // For rotations 90 degrees apart, a limit of 30 gives t = 1/3.
  return Slerp(a, b, std::min(1.f, maxDegrees / angle));
}

void ToAngleAxis(const glm::quat& rotation, float& degrees, glm::vec3& axis) {
  glm::quat q = glm::normalize(rotation);
  // Flipping to w >= 0 keeps the angle within 180: a turn of 270 about z comes out as 90 about -z.
  if (q.w < 0) q = -q;
  degrees = 2.f * std::acos(Clamp(q.w, -1.f, 1.f)) * kRad2Deg;
  const float s = std::sqrt(std::max(0.f, 1.f - q.w * q.w));
  // s is the sine of half the angle; near zero there is no axis to recover, so x stands in.
  axis = s < 1e-6f ? glm::vec3(1, 0, 0) : glm::vec3(q.x, q.y, q.z) / s;
}

}  // namespace engine::Mathf

#pragma once
// Scalar and vector helpers with the exact semantics the game logic relies on.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

float Clamp(float value, float min, float max);
float Clamp01(float value);
// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
// value wrapped into [0, length).
float Repeat(float value, float length);
// Goes 0 → length → 0 as t grows by 2 * length.
float PingPong(float t, float length);
// The shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float maxDelta);
// Moves along the shorter arc by at most maxDelta degrees.
float MoveTowardsAngle(float current, float target, float maxDelta);
// The nearest integer; halves go to the even neighbour (2.5 → 2, 3.5 → 4).
int RoundToInt(float value);
bool Approximately(float a, float b);
float EaseOutQuad(float a, float b, float t);
float EaseInOutQuad(float a, float b, float t);

// Critically damped smoothing towards target; velocity is kept by the caller between calls.
// omega = 2 / smoothTime, x = omega * dt, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = 1e30f);

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
// Spherical interpolation of directions and lengths; opposite vectors turn about a fixed
// perpendicular so the result is deterministic.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
// Unsigned angle in degrees between two vectors (0 for a zero vector).
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees from "from" to "to", signed by the turn about axis.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
// Quaternion slerp with t clamped to [0, 1], along the shorter path.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Turns at most maxDegrees from a towards b.
glm::quat RotateTowards(const glm::quat& a, const glm::quat& b, float maxDegrees);
// The rotation's angle in degrees (0..180) and its unit axis.
void ToAngleAxis(const glm::quat& rotation, float& degrees, glm::vec3& axis);

}  // namespace engine::Mathf

#pragma once
// Conversions between GLM and Box2D values, and the mapping of collider outlines into a body's
// frame. Internal to the 2D physics module.
#include <algorithm>

#include <box2d/box2d.h>

#include <glm/glm.hpp>

namespace engine::physics2d {

inline b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// A point of the collider object's local plane in the body's frame.
inline glm::vec2 MapPoint(const glm::mat4& toBody, const glm::vec2& local) {
  return glm::vec2(toBody * glm::vec4(local, 0, 1));
}

// How much lengths grow under the mapping, for radii: the larger of its x and y stretches.
inline float RadiusScale(const glm::mat4& toBody) {
  return std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
}

}  // namespace engine::physics2d

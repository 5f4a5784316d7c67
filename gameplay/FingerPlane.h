#pragma once
// Where a finger on the screen meets a plane of the world: the drag helpers of the mini-games move
// things in a plane (a pin in its board, a walker on the road) even when the pointer's own ray hit
// something else or nothing at all.
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine {
class Camera;
}

struct WorldPlane {
  glm::vec3 point{0};
  glm::vec3 normal{0, 0, 1};
};

// The point of the plane under the ray, or nothing when the ray runs along the plane or meets it
// behind its origin.
std::optional<glm::vec3> RayOnPlane(const engine::Ray& ray, const WorldPlane& plane);

// The point of the plane under a screen position (pixels) seen through the camera.
std::optional<glm::vec3> FingerOnPlane(const engine::Camera& camera, const glm::vec2& screenPosition,
                                       const WorldPlane& plane);

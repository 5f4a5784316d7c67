#include "gameplay/FingerPlane.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace {

// Below this the ray is taken as running along the plane: the hit would lie absurdly far away.
constexpr float kParallel = 1e-6f;

}  // namespace

std::optional<glm::vec3> RayOnPlane(const engine::Ray& ray, const WorldPlane& plane) {
  const float across = glm::dot(ray.direction, plane.normal);
  if (std::abs(across) < kParallel) return std::nullopt;
  const float along = glm::dot(plane.point - ray.origin, plane.normal) / across;
  if (along < 0) return std::nullopt;
  return ray.origin + ray.direction * along;
}

std::optional<glm::vec3> FingerOnPlane(const engine::Camera& camera, const glm::vec2& screenPosition,
                                       const WorldPlane& plane) {
  return RayOnPlane(camera.ScreenPointToRay(screenPosition), plane);
}

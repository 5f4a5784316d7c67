#pragma once
// The world as physics would offer it to pointer events, without physics: each listed object is a
// 2 x 2 square on the plane z = 0, centred on its position.
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"

namespace testing_support {

class SquaresRaycaster final : public engine::WorldRaycaster {
 public:
  std::vector<engine::SceneObject*> squares;

  std::optional<engine::RaycastResult> Raycast(const engine::Camera&, const engine::Ray& ray) override {
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    const float distance = -ray.origin.z / ray.direction.z;
    const glm::vec3 point = ray.GetPoint(distance);
    for (engine::SceneObject* square : squares) {
      const glm::vec3 centre = square->transform().position();
      if (std::abs(point.x - centre.x) <= 1 && std::abs(point.y - centre.y) <= 1) {
        engine::RaycastResult hit;
        hit.gameObject = square;
        hit.distance = distance;
        hit.worldPosition = point;
        return hit;
      }
    }
    return std::nullopt;
  }
};

}  // namespace testing_support

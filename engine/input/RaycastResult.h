#pragma once
// What a pointer ray met: a UI element or a world object, where, and how far along the ray.
#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

struct RaycastResult {
  Ref<SceneObject> gameObject;
  bool isUI = false;
  float distance = 0;
  glm::vec3 worldPosition{0};
  glm::vec3 worldNormal{0};
  glm::vec2 screenPosition{0};

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine

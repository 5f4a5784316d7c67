#pragma once
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace engine::physics2d {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  glm::vec2 point{0};
  glm::vec2 normal{0};
  float distance = 0;
  // Of the way along the cast, 0 to 1.
  float fraction = 0;

  SceneObject& sceneObject() const;
};

}  // namespace engine::physics2d

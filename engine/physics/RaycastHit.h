#pragma once
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  // The body the collider moves with; none for static colliders.
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;

  SceneObject& sceneObject() const;
  Transform& transform() const;
};

}  // namespace engine::physics

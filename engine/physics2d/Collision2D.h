#pragma once
// What a 2D collision callback is told, from the receiving side ("this").
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace engine::physics2d {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  glm::vec2 point{0};
  // Points away from the other collider, towards this one.
  glm::vec2 normal{0};
  float separation = 0;
};

struct Collision2D {
  // The other side: its collider, its body (none when static), the object that stands for it.
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  SceneObject* sceneObject = nullptr;
  // This side's collider and body.
  Collider2D* thisCollider = nullptr;
  Rigidbody2D* thisRigidbody = nullptr;
  // Where they touched when the contact began; empty in end reports and for pairs in which
  // neither side is dynamic.
  std::vector<ContactPoint2D> contacts;
};

}  // namespace engine::physics2d

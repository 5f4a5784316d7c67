#pragma once
// What a collision callback is told, from the point of view of the receiving side ("this").
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0};
  // Points away from the other collider, towards this one.
  glm::vec3 normal{0};
  // Distance between the surfaces; negative while they overlap.
  float separation = 0;
  // The receiver's own collider at this point (which child of a compound body touched).
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other side: its collider (that of the first contact), its body (none when static) and the
  // object that stands for it (the body's object, else the collider's).
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  SceneObject* sceneObject = nullptr;
  // This side's velocity minus the other's, at the time of the report.
  glm::vec3 relativeVelocity{0};
  // Total impulse the solver applied this step, along the contact normals.
  glm::vec3 impulse{0};
  // Empty in exit reports.
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
  Transform* transform() const;
};

}  // namespace engine::physics

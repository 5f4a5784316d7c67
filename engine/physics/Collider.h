#pragma once
// Base of the 3D collider shapes. A collider moves with the nearest Rigidbody on its object or
// above it; without one it is static. A static collider that code moves becomes kinematic from
// then on: it pushes bodies without gaining velocity, and still raises its callbacks.
// Solid colliders of a body form one compound shape; triggers and triangle meshes stay separate
// objects that follow their own transform.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::physics {

class Rigidbody;
struct BulletShape;
struct ColliderState;

class Collider : public Component {
  OSTRAK_OBJECT(Collider)

 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider moves with, as of the last step; none while static.
  Rigidbody* attachedRigidbody() const;

  // --- used by the physics world ---
  // The shape at the given world scale; none when the collider's settings describe no volume.
  virtual std::unique_ptr<BulletShape> BuildShape(const glm::vec3& scale) const = 0;
  uint64_t shapeVersion() const { return shapeVersion_; }
  ColliderState* state() const { return state_; }
  void SetState(ColliderState* state) { state_ = state; }

 protected:
  // Setters of the shapes call this so the world rebuilds the shape before the next step.
  void ShapeChanged() { ++shapeVersion_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  glm::vec3 center_{0, 0, 0};
  float friction_ = 0.6f;
  float bounciness_ = 0;
  uint64_t shapeVersion_ = 0;
  ColliderState* state_ = nullptr;
};

}  // namespace engine::physics

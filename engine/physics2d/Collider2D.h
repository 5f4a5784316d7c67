#pragma once
// Base of the 2D collider shapes. The 2D world lies in the xy plane: an object's x and y and its
// rotation about z place its shapes; z and the other rotations are left alone. A collider moves
// with the nearest Rigidbody2D on its object or above it; without one it is static, and a static
// collider that code moves counts as kinematic from then on.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class b2Shape;

namespace engine::physics2d {

class Rigidbody2D;
struct Collider2DState;

class Collider2D : public Component {
  OSTRAK_OBJECT(Collider2D)

 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  glm::vec2 offset() const { return offset_; }
  void SetOffset(const glm::vec2& offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  Rigidbody2D* attachedRigidbody() const;
  // Whether the point (world xy) lies inside one of the collider's shapes.
  bool OverlapPoint(const glm::vec2& point) const;

  // --- used by the 2D world ---
  // The shapes in the frame of the body they are fixed to; toBody maps the collider object's
  // local space (z = 0) into that frame.
  virtual void BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const = 0;
  uint64_t shapeVersion() const { return shapeVersion_; }
  Collider2DState* state() const { return state_; }
  void SetState(Collider2DState* state) { state_ = state; }

 protected:
  void ShapeChanged() { ++shapeVersion_; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  glm::vec2 offset_{0, 0};
  float friction_ = 0.4f;
  float bounciness_ = 0;
  uint64_t shapeVersion_ = 0;
  Collider2DState* state_ = nullptr;
};

}  // namespace engine::physics2d

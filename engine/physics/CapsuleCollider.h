#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

// A capsule along a local axis: height is the full length including both caps (never less than
// the diameter). The radius scales with the larger scale across the axis, the height with the
// scale along it.
class CapsuleCollider final : public Collider {
  OSTRAK_OBJECT(CapsuleCollider)

 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  std::unique_ptr<BulletShape> BuildShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Direction direction_ = Direction::Y;
};

}  // namespace engine::physics

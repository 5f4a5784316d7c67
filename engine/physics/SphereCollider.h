#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

// Scaled by the largest of the object's scale components.
class SphereCollider final : public Collider {
  OSTRAK_OBJECT(SphereCollider)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  std::unique_ptr<BulletShape> BuildShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine::physics

#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine::physics2d {

// Scaled by the larger of the object's x and y scales.
class CircleCollider2D final : public Collider2D {
  OSTRAK_OBJECT(CircleCollider2D)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine::physics2d

#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine::physics2d {

class BoxCollider2D final : public Collider2D {
  OSTRAK_OBJECT(BoxCollider2D)

 public:
  glm::vec2 size() const { return size_; }
  void SetSize(const glm::vec2& size);
  // Rounds the corners; the box grows by this much on every side.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  void BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

 private:
  glm::vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace engine::physics2d

#pragma once
// An open line through points, solid from both sides and smooth at its joints (bodies slide along
// it without catching). Lines drawn at run time come in through SetPoints; points closer together
// than half a centimetre are merged.
#include "engine/physics2d/Collider2D.h"

namespace engine::physics2d {

class EdgeCollider2D final : public Collider2D {
  OSTRAK_OBJECT(EdgeCollider2D)

 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  void BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius_ = 0;
};

}  // namespace engine::physics2d

#pragma once
// A closed outline of any shape (convex or not, either winding); it is cut into convex pieces.
#include "engine/physics2d/Collider2D.h"

namespace engine::physics2d {

class PolygonCollider2D final : public Collider2D {
  OSTRAK_OBJECT(PolygonCollider2D)

 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine::physics2d

/*
 * Turns a size, an offset and an edge radius into one four-cornered Box2D polygon in the body's
 * frame. The setters raise the shape version, which makes the 2D world call BuildShapes again at
 * its next refresh.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/ConvexPieces.h"

namespace engine::physics2d {

OSTRAK_REGISTER(BoxCollider2D, "BoxCollider2D") {
  type.Base<Collider2D>();
  type.Field("size", &BoxCollider2D::size_);
  type.Field("edgeRadius", &BoxCollider2D::edgeRadius_);
}

void BoxCollider2D::SetSize(const glm::vec2& size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius < 0 ? 0 : radius;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
  const glm::vec2 half = size_ * 0.5f;
  const glm::vec2 center = offset();
  // Counter-clockwise in local space; a mirroring scale flips it, which Box2D's hull step undoes.
  const std::vector<glm::vec2> corners{
      MapPoint(toBody, center + glm::vec2(-half.x, -half.y)), MapPoint(toBody, center + glm::vec2(half.x, -half.y)),
      MapPoint(toBody, center + glm::vec2(half.x, half.y)), MapPoint(toBody, center + glm::vec2(-half.x, half.y))};
  // A box without usable area, such as one of size (0, 2), adds no shape, and the collider then
  // has no fixtures.
  if (!UsableConvex(corners)) return;
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = ToB2(corners[static_cast<size_t>(i)]);
  auto box = std::make_unique<b2PolygonShape>();
  box->Set(points, 4);
  // With edge radius 0.1 and stretches 2 and 3 the radius is 0.3; a smaller result is raised to
  // Box2D's own polygon radius.
  box->m_radius = std::max(b2_polygonRadius, edgeRadius_ * RadiusScale(toBody));
  shapes.push_back(std::move(box));
}

}  // namespace engine::physics2d

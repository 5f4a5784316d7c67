/*
 * Turns an outline in the collider's local space into convex Box2D polygons. BuildShapes adds the
 * offset to each point, maps it into the body's frame, cuts the result and appends one shape per
 * piece to the caller's list, which owns them. A new outline takes effect through ShapeChanged.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/ConvexPieces.h"

namespace engine::physics2d {

OSTRAK_REGISTER(PolygonCollider2D, "PolygonCollider2D") {
  type.Base<Collider2D>();
  type.Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
  std::vector<glm::vec2> mapped;
  mapped.reserve(points_.size());
  for (const glm::vec2& point : points_) mapped.push_back(MapPoint(toBody, point + offset()));
  for (const std::vector<glm::vec2>& piece : ConvexPieces(mapped)) {
    std::vector<b2Vec2> corners;
    for (const glm::vec2& corner : piece) corners.push_back(ToB2(corner));
    auto polygon = std::make_unique<b2PolygonShape>();
    // Set copies the corners, so the vector may die with the loop pass. It takes at most
    // b2_maxPolygonVertices points, a limit each piece must respect.
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    shapes.push_back(std::move(polygon));
  }
}

}  // namespace engine::physics2d

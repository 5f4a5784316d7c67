#include "engine/physics2d/EdgeCollider2D.h"

#include <algorithm>

#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/ConvexPieces.h"

namespace engine::physics2d {
namespace {

std::unique_ptr<b2ChainShape> OpenChain(const std::vector<b2Vec2>& vertices, float radius) {
  // Ghost ends continue the line straight, so nothing catches on its first or last joint.
  const b2Vec2 before = vertices.front() + (vertices.front() - vertices[1]);
  const b2Vec2 after = vertices.back() + (vertices.back() - vertices[vertices.size() - 2]);
  auto chain = std::make_unique<b2ChainShape>();
  chain->CreateChain(vertices.data(), static_cast<int32>(vertices.size()), before, after);
  chain->m_radius = radius;
  return chain;
}

}  // namespace

OSTRAK_REGISTER(EdgeCollider2D, "EdgeCollider2D") {
  type.Base<Collider2D>();
  type.Field("points", &EdgeCollider2D::points_);
  type.Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius < 0 ? 0 : radius;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
  std::vector<glm::vec2> mapped;
  mapped.reserve(points_.size());
  for (const glm::vec2& point : points_) mapped.push_back(MapPoint(toBody, point + offset()));
  const std::vector<glm::vec2> spaced = SpacedPolyline(mapped);
  if (spaced.size() < 2) return;
  std::vector<b2Vec2> vertices;
  for (const glm::vec2& point : spaced) vertices.push_back(ToB2(point));
  const float radius = std::max(b2_polygonRadius, edgeRadius_ * RadiusScale(toBody));
  // Box2D's chains collide from one side only; the same line wound both ways is solid from both
  // and keeps the chains' smooth joints.
  shapes.push_back(OpenChain(vertices, radius));
  std::reverse(vertices.begin(), vertices.end());
  shapes.push_back(OpenChain(vertices, radius));
}

}  // namespace engine::physics2d

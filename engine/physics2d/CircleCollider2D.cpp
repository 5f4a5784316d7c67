/*
 * Turns a radius and offset into one Box2D circle in the body's frame.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"

namespace engine::physics2d {

OSTRAK_REGISTER(CircleCollider2D, "CircleCollider2D") {
  type.Base<Collider2D>();
  type.Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius < 0 ? 0 : radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(const glm::mat4& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const {
  const float radius = radius_ * RadiusScale(toBody);
  // Circles smaller than Box2D's length tolerance, zero included, add no shape.
  if (radius < b2_linearSlop) return;
  auto circle = std::make_unique<b2CircleShape>();
  // The offset takes the full mapping, but the shape stays round: radius 0.5 stretched 2 by 1
  // becomes 1.
  circle->m_p = ToB2(MapPoint(toBody, offset()));
  circle->m_radius = radius;
  shapes.push_back(std::move(circle));
}

}  // namespace engine::physics2d

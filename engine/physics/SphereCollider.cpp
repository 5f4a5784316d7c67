/*
 * Builds a Bullet sphere and its volume from the stored radius and the object's scale; the setter
 * clamps at zero and then signals the change.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletShape.h"

namespace engine::physics {

OSTRAK_REGISTER(SphereCollider, "SphereCollider") {
  type.Base<Collider>();
  type.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.f);
  ShapeChanged();
}

std::unique_ptr<BulletShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec3 magnitude = glm::abs(scale);
  // Signs are dropped first: radius 0.5 under scale (1, -3, 2) gives 1.5.
  const float radius = radius_ * std::max({magnitude.x, magnitude.y, magnitude.z});
  // A zero radius or all-zero scale yields null.
  if (radius <= 0) return nullptr;
  auto built = std::make_unique<BulletShape>();
  built->shape = std::make_unique<btSphereShape>(radius);
  built->volume = 4.f / 3.f * glm::pi<float>() * radius * radius * radius;
  return built;
}

}  // namespace engine::physics

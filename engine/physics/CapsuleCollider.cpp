/*
 * Stores the capsule's settings and builds its Bullet shape for a given world scale. The setters
 * raise negative sizes to 0 and bump the shape version, which marks the built shape as out of
 * date.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletShape.h"

namespace engine::physics {

OSTRAK_REGISTER(CapsuleCollider, "CapsuleCollider") {
  type.Base<Collider>();
  type.Field("radius", &CapsuleCollider::radius_);
  type.Field("height", &CapsuleCollider::height_);
  type.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.f);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::max(height, 0.f);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<BulletShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec3 magnitude = glm::abs(scale);
  // Keeps the index within the vector: a stored direction of 5 is treated as 2, the Z axis.
  const int axis = std::clamp(static_cast<int>(direction_), 0, 2);
  // The remainder picks the other two axes, so Y (1) compares Z (2) and X (0).
  const float across = std::max(magnitude[(axis + 1) % 3], magnitude[(axis + 2) % 3]);
  const float radius = radius_ * across;
  const float height = height_ * magnitude[axis];
  if (radius <= 0) return nullptr;
  // Bullet measures the straight part between the two cap centres.
  const float straight = std::max(height - 2 * radius, 0.f);
  auto built = std::make_unique<BulletShape>();
  switch (axis) {
    case 0:
      built->shape = std::make_unique<btCapsuleShapeX>(radius, straight);
      break;
    case 2:
      built->shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
      break;
    default:
      built->shape = std::make_unique<btCapsuleShape>(radius, straight);
      break;
  }
  // Cylinder plus the two caps as one sphere: radius 0.5 and height 2 at scale 1 give a straight
  // part of 1 and a volume of about 1.31.
  built->volume = glm::pi<float>() * radius * radius * (straight + 4.f / 3.f * radius);
  return built;
}

}  // namespace engine::physics

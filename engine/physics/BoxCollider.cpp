/*
 * Turns a box's edge lengths into a Bullet box shape with its volume. Changing the size only marks
 * the shape as outdated; BuildShape makes it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletShape.h"

namespace engine::physics {

OSTRAK_REGISTER(BoxCollider, "BoxCollider") {
  type.Base<Collider>();
  type.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

std::unique_ptr<BulletShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
  if (half.x <= 0 || half.y <= 0 || half.z <= 0) return nullptr;
  auto built = std::make_unique<BulletShape>();
  built->shape = std::make_unique<btBoxShape>(ToBt(half));
  // Half extents make this 8: edges 1, 2, 3 give 0.5 * 1 * 1.5 * 8 = 6.
  built->volume = 8 * half.x * half.y * half.z;
  return built;
}

}  // namespace engine::physics

#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

class BoxCollider final : public Collider {
  OSTRAK_OBJECT(BoxCollider)

 public:
  // Full edge lengths in local space.
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size);

  std::unique_ptr<BulletShape> BuildShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1, 1, 1};
};

}  // namespace engine::physics

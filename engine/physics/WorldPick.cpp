/*
 * Casts the same ray into the 3D world and then the 2D world and keeps the nearer hit, leaving the
 * other world's collider pointer null; an empty result means neither ray hit.
 */
#include "engine/physics/WorldPick.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine::physics {

std::optional<WorldPick> PickWorldObject(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                         uint32_t layerMask) {
  std::optional<WorldPick> pick;
  if (const auto hit = Physics::Raycast(origin, direction, maxDistance, layerMask, QueryTriggerInteraction::Collide)) {
    pick = WorldPick{&hit->sceneObject(), hit->collider, nullptr, hit->point, hit->distance};
  }
  const auto flat = physics2d::Physics2D::GetRayIntersection(origin, direction, maxDistance, layerMask,
                                                             QueryTriggerInteraction::Collide);
  if (flat && (!pick || flat->distance < pick->distance)) {
    // The distance is measured along the unit vector: direction (0, 0, 2) with distance 5 must
    // give a point 5 units away, not 10.
    const glm::vec3 unit = glm::normalize(direction);
    pick = WorldPick{&flat->sceneObject(), nullptr, flat->collider, origin + unit * flat->distance, flat->distance};
  }
  return pick;
}

}  // namespace engine::physics

#pragma once
// The 2D physics facade: gravity, the automatic-simulation switch and the queries. The layer
// matrix is the one the 3D world uses. Queries first bring colliders to where their transforms are
// now. Ray casts report the nearest collider on a layer of the mask and never one that contains
// the ray's origin, so a character's sight ray starting inside its own shapes does not see itself.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine::physics2d {

class Collider2D;

using physics::QueryTriggerInteraction;

class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = physics::Physics::kAllLayers;
  static constexpr uint32_t kDefaultRaycastLayers = physics::Physics::kDefaultRaycastLayers;

  static glm::vec2 gravity();
  static void SetGravity(const glm::vec2& gravity);
  static bool autoSimulation();
  static void SetAutoSimulation(bool on);
  static void Simulate(float step);
  static void SyncTransforms();

  static std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                             float distance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider (in the order they were enabled) whose shapes contain the point.
  static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider2D*> OverlapPointAll(
      const glm::vec2& point, uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest collider a 3D ray passes through, each collider taken in the plane z of its
  // object (for pointer rays from a camera).
  static std::optional<RaycastHit2D> GetRayIntersection(
      const glm::vec3& origin, const glm::vec3& direction, float distance = std::numeric_limits<float>::infinity(),
      uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine::physics2d

#pragma once
// The 3D physics facade: global gravity, the automatic-simulation switch, the layer matrix and the
// scene queries. Queries first bring colliders to where their transforms are now, so an object
// moved by code this frame is found where it was put.
//
// Queries: ray casts report the nearest collider on a layer of the mask and leave out colliders
// that contain the ray's origin; triggers are reported while queriesHitTriggers is on (the
// project default) unless the call says otherwise.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine::physics {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);

  // The level host turns this off while two level scenes are loaded: nothing moves and nothing
  // reports until it is on again.
  static bool autoSimulation();
  static void SetAutoSimulation(bool on);
  // One step by hand, for when automatic simulation is off.
  static void Simulate(float step);
  static void SyncTransforms();

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders that overlap the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine::physics

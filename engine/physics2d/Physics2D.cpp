/*
 * Forwards the static 2D physics calls to the world of the current Physics2DSystem. Queries get
 * that world through SyncedWorld, which first brings it up to date with the transforms, and they
 * give an empty result when there is no system. Gravity lives in the shared PhysicsSettings, so it
 * can be read and set without a system.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine::physics2d {
namespace {

// Belongs to no system, so the choice survives one being destroyed and another created.
// Physics2DSystem::FixedStep reads it; Simulate does not.
bool autoSimulationOn = true;

bool HitTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return physics::PhysicsSettings::Current().queriesHitTriggers;
  return triggers == QueryTriggerInteraction::Collide;
}

// The sync can rebuild shapes and move bodies, so even a query changes the world, though no time
// passes in it.
Physics2DWorld* SyncedWorld() {
  Physics2DSystem* system = Physics2DSystem::Current();
  if (!system) return nullptr;
  system->world().SyncTransforms();
  return &system->world();
}

}  // namespace

SceneObject& RaycastHit2D::sceneObject() const { return collider->sceneObject(); }

glm::vec2 Physics2D::gravity() { return physics::PhysicsSettings::Current().gravity2D; }
// Box2D gets the new value when the next step begins.
void Physics2D::SetGravity(const glm::vec2& gravity) { physics::PhysicsSettings::Current().gravity2D = gravity; }

bool Physics2D::autoSimulation() { return autoSimulationOn; }
void Physics2D::SetAutoSimulation(bool on) { autoSimulationOn = on; }

void Physics2D::Simulate(float step) {
  // Steps of zero or less are ignored. A manual step runs even while automatic simulation is on,
  // on top of the automatic ones.
  if (Physics2DSystem* system = Physics2DSystem::Current(); system && step > 0) system->world().Step(step);
}

void Physics2D::SyncTransforms() { SyncedWorld(); }

std::optional<RaycastHit2D> Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                               uint32_t layerMask, QueryTriggerInteraction triggers) {
  Physics2DWorld* world = SyncedWorld();
  if (!world) return std::nullopt;
  return world->Raycast(origin, direction, distance, layerMask, HitTriggers(triggers));
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Gathers every match and keeps the first, so it costs as much as OverlapPointAll.
  const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask, triggers);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  Physics2DWorld* world = SyncedWorld();
  if (!world) return {};
  return world->OverlapPoint(point, layerMask, HitTriggers(triggers));
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(const glm::vec3& origin, const glm::vec3& direction,
                                                          float distance, uint32_t layerMask,
                                                          QueryTriggerInteraction triggers) {
  Physics2DWorld* world = SyncedWorld();
  if (!world) return std::nullopt;
  return world->RayIntersection(origin, direction, distance, layerMask, HitTriggers(triggers));
}

}  // namespace engine::physics2d

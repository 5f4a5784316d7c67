/*
 * Forwards static calls to the current PhysicsSystem's world, the shared PhysicsSettings and the
 * layer matrix. Scene queries go through SyncedWorld first, so they see current transforms, and
 * come back empty when there is no system. The only state held here is the automatic-simulation
 * flag.
 */
#include "engine/physics/Physics.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {
namespace {

bool autoSimulationOn = true;

// An explicit Ignore or Collide overrides the project setting; only UseGlobal reads it.
bool HitTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return PhysicsSettings::Current().queriesHitTriggers;
  return triggers == QueryTriggerInteraction::Collide;
}

// Callers must check for null, which means that no physics system exists at the moment.
PhysicsWorld* SyncedWorld() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) return nullptr;
  system->world().SyncTransforms();
  return &system->world();
}

}  // namespace

Transform* Collision::transform() const { return sceneObject ? &sceneObject->transform() : nullptr; }

// Both accessors dereference collider, so they need a hit whose collider is set and still alive.
SceneObject& RaycastHit::sceneObject() const { return collider->sceneObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

glm::vec3 Physics::gravity() { return PhysicsSettings::Current().gravity; }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsSettings::Current().gravity = gravity; }

bool Physics::autoSimulation() { return autoSimulationOn; }
void Physics::SetAutoSimulation(bool on) { autoSimulationOn = on; }

void Physics::Simulate(float step) {
  // Does not consult the automatic-simulation flag, so a step by hand works whether it is on or
  // off. A zero or negative step is ignored.
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && step > 0) system->world().Step(step);
}

void Physics::SyncTransforms() { SyncedWorld(); }

bool Physics::queriesHitTriggers() { return PhysicsSettings::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Current().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  LayerCollisionMatrix::SetIgnore(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  // Because Collides is false for a layer out of range, such a pair is reported as ignored.
  return !LayerCollisionMatrix::Collides(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* world = SyncedWorld();
  if (!world) return std::nullopt;
  return world->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* world = SyncedWorld();
  if (!world) return {};
  return world->OverlapSphere(center, radius, layerMask, HitTriggers(triggers));
}

}  // namespace engine::physics

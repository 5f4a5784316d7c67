#include "engine/physics/PairFilter.h"

#include <bit>
#include <functional>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsObjects.h"

namespace engine::physics {
namespace {

bool FixedInPlace(const WorldObject& object) { return object.collider && object.collider->fixedInPlace(); }

uint32_t LayersOf(const WorldObject& object) {
  return object.body ? object.body->childLayers : 1u << object.collider->layer;
}

enum class Interaction { None, Whole, PerChild };

// Decides, for every broadphase pair and every step, whether it is simulated at all and whether
// its contact points must be filtered one by one (bodies whose colliders sit on several layers).
Interaction Classify(const WorldObject& a, const WorldObject& b) {
  if (FixedInPlace(a) && FixedInPlace(b)) return Interaction::None;
  const BodyState* ownerA = OwnerOf(a);
  if (ownerA && ownerA == OwnerOf(b)) return Interaction::None;
  const uint32_t layersA = LayersOf(a), layersB = LayersOf(b);
  bool touches = false;
  for (uint32_t bits = layersA; bits && !touches; bits &= bits - 1)
    touches = (LayerCollisionMatrix::CollisionMask(std::countr_zero(bits)) & layersB) != 0;
  if (!touches) return Interaction::None;
  return std::popcount(layersA) > 1 || std::popcount(layersB) > 1 ? Interaction::PerChild : Interaction::Whole;
}

void ForEachManifold(btBroadphasePair& pair, const std::function<void(btPersistentManifold&)>& visit) {
  if (!pair.m_algorithm) return;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) visit(*manifolds[i]);
}

void DropFilteredPoints(btPersistentManifold& manifold) {
  for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    const ColliderState* a = ColliderAt(manifold.getBody0(), point.m_index0);
    const ColliderState* b = ColliderAt(manifold.getBody1(), point.m_index1);
    if (!a || !b || !LayerCollisionMatrix::Collides(a->layer, b->layer)) manifold.removeContactPoint(i);
  }
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

}  // namespace

// Pairs the layer matrix (or the rules of who reports) keeps apart never reach the solver: their
// old contact points are dropped too, so a layer change takes effect at the next step.
void FilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const WorldObject* a = HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const WorldObject* b = HandleOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  const Interaction interaction = a && b ? Classify(*a, *b) : Interaction::Whole;
  if (interaction == Interaction::None) {
    ForEachManifold(pair, [](btPersistentManifold& manifold) { manifold.clearManifold(); });
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (interaction == Interaction::PerChild) ForEachManifold(pair, DropFilteredPoints);
}

void UseAverageMaterials() {
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

}  // namespace engine::physics

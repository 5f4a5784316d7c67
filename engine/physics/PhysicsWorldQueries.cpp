// The scene queries of the 3D world: ray casts and sphere overlaps.
#include <algorithm>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {
namespace {

// Longer queries are cut to this length, so an infinite maxDistance still gives Raycast a finite
// end point.
constexpr float kMaxQueryDistance = 1e5f;

// Bit n of the mask stands for layer n, so a mask of 8 accepts layer 3 alone (8 >> 3 & 1 is 1).
// The layer must be 0 to 31 for the shift to be defined.
bool Accepts(const ColliderState& collider, uint32_t layerMask, bool hitTriggers) {
  return (layerMask >> collider.layer & 1u) && (hitTriggers || !collider.trigger);
}

bool ProxyAccepts(const btBroadphaseProxy* proxy, uint32_t layerMask, bool hitTriggers) {
  const WorldObject* handle = HandleOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!handle) return false;
  if (handle->collider) return Accepts(*handle->collider, layerMask, hitTriggers);
  // A compound body is one proxy for colliders that may be on several layers, so this only asks
  // whether some child could match: layers 0 and 2 give 5, which passes a mask of 4. The child's
  // own layer and trigger flag are checked once a hit names it.
  return (handle->body->childLayers & layerMask) != 0;
}

// The nearest hit on an accepted collider; hits on colliders that contain the origin are left
// out, so a ray cast from inside its caster does not report the caster.
class ClosestFilteredRay final : public btCollisionWorld::RayResultCallback {
 public:
  ClosestFilteredRay(uint32_t layerMask, bool hitTriggers) : layerMask_(layerMask), hitTriggers_(hitTriggers) {
    // Bullet's default convex cast is approximate by almost a centimetre on round shapes.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepts(proxy, layerMask_, hitTriggers_); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* collider = ColliderAt(result.m_collisionObject, child);
    // A rejected hit returns the fraction unchanged, so the ray goes on looking just as far and a
    // collider behind can still be found. A fraction of 0 means the ray began inside the shape.
    if (!collider || !Accepts(*collider, layerMask_, hitTriggers_) || result.m_hitFraction <= 0)
      return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = collider;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  ColliderState* hit = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  uint32_t layerMask_;
  bool hitTriggers_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, uint32_t layerMask, bool hitTriggers)
      : probe_(probe), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepts(proxy, layerMask_, hitTriggers_); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet can also report points where the shapes are close but still apart; a positive
    // distance is such a gap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, and the child index has to come from the same
    // side as the other object.
    const bool probeFirst = wrap0->getCollisionObject() == &probe_;
    const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    ColliderState* collider = ColliderAt(other, probeFirst ? index1 : index0);
    if (collider && Accepts(*collider, layerMask_, hitTriggers_)) found.emplace(collider->serial, collider->component);
    return 0;
  }

  // Keyed by serial, so a collider with several contact points is listed once and the result order
  // does not depend on the order of Bullet's reports.
  std::map<uint64_t, Collider*> found;

 private:
  const btCollisionObject& probe_;
  uint32_t layerMask_;
  bool hitTriggers_;
};

}  // namespace

// Tests the poses Bullet holds now: nothing here syncs first, so a transform written directly is
// not seen until SyncTransforms or Step has run.
std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
  const float distance = std::min(maxDistance, kMaxQueryDistance);
  const glm::vec3 end = origin + direction / length * distance;
  ClosestFilteredRay callback(layerMask, hitTriggers);
  world_->rayTest(ToBt(origin), ToBt(end), callback);
  if (!callback.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = callback.hit->component;
  hit.rigidbody = callback.hit->owner ? callback.hit->owner->component : nullptr;
  // The fraction is of the shortened ray: with a distance of 50, a fraction of 0.25 gives 12.5.
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = origin + direction / length * hit.distance;
  hit.normal = glm::normalize(ToGlm(callback.normal));
  return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector(probe, layerMask, hitTriggers);
  world_->contactTest(&probe, collector);
  std::vector<Collider*> found;
  found.reserve(collector.found.size());
  for (const auto& [serial, collider] : collector.found) found.push_back(collider);
  return found;
}

}  // namespace engine::physics

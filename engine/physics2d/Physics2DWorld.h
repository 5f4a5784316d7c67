#pragma once
// The Box2D world behind the 2D physics components. Internal to the module: components register
// here while enabled, and the Physics2DSystem steps it.
//
// A step: bring colliders up to date (body, shapes in the body's frame, layer), push transforms
// that code moved (teleports) and pending moves into the bodies, simulate, hold resting bodies at
// their height, write poses back, look for overlaps between non-dynamic movers, report contacts.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/box2d.h>

#include <glm/glm.hpp>

#include "engine/physics/OwnerResolution.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/Physics2DObjects.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {
class Transform;
}

namespace engine::physics2d {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld {
 public:
  Physics2DWorld();
  ~Physics2DWorld();
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Discard(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Discard(Collider2D& collider);

  void Step(float dt);
  void SyncTransforms();

  std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                      uint32_t layerMask, bool hitTriggers);
  std::vector<Collider2D*> OverlapPoint(const glm::vec2& point, uint32_t layerMask, bool hitTriggers);
  std::optional<RaycastHit2D> RayIntersection(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                              uint32_t layerMask, bool hitTriggers);

  // Wakes the bodies touching any of the collider's shapes (before they go or move away).
  static void WakeTouching(b2Body& body, const b2Fixture* only = nullptr);

 private:
  class ContactEvents;
  class LayerFilter;

  void Unregister(Rigidbody2D& body);
  void Unregister(Collider2D& collider);
  void RefreshColliders();
  void Refresh(Collider2DState& collider);
  void Attach(Collider2DState& collider);
  void Detach(Collider2DState& collider);
  glm::mat4 MappingInOwner(const Collider2D& collider, const Body2DState& owner) const;
  bool IsMover(const Collider2DState& collider) const;

  void ApplySettings(Body2DState& body);
  void ApplyMass(Body2DState& body);
  void PushBody(Body2DState& body, float dt, bool simulate);
  void PushStandalones();
  void FinishMoves();
  void PullBodies();
  void HoldResting(Body2DState& body, b2Vec2& position);
  void ScanMoverOverlaps();

  ContactTracker2D contacts_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactEvents> events_;
  std::unique_ptr<LayerFilter> filter_;
  std::vector<std::unique_ptr<Body2DState>> bodies_;
  physics::OwnerWatch owners_;
  std::vector<std::unique_ptr<Collider2DState>> colliders_;
  uint64_t nextSerial_ = 1;
  uint64_t matrixVersion_ = 0;
};

}  // namespace engine::physics2d

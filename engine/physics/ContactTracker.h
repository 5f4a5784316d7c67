#pragma once
// Turns what the 3D world touches after each step into enter, stay and exit reports. Internal to
// the physics module; the rules are those described in CollisionListener.h.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine::physics {

class Collider;
class Rigidbody;
struct Collision;

// One side of a collision pair: a body, or a collider that has none.
struct ContactSide {
  uint64_t serial = 0;
  Rigidbody* body = nullptr;
  Collider* collider = nullptr;
  glm::vec3 velocity{0};  // going into the step
};

struct ContactSample {
  Collider* colliderA = nullptr;
  Collider* colliderB = nullptr;
  glm::vec3 point{0};
  glm::vec3 normalOnB{0};  // from B towards A
  float separation = 0;
  float impulse = 0;
};

class ContactTracker {
 public:
  void BeginStep();
  void ObserveTrigger(uint64_t serialA, Collider& a, uint64_t serialB, Collider& b);
  void ObserveContact(ContactSide a, ContactSide b, ContactSample sample);
  // Reports what began, went on or ended in this step.
  void EndStep();
  // Ends at once, with exit reports, every pair that a collider or body (by serial) takes part in.
  void Forget(uint64_t serial);
  // Drops the pairs of a serial, or all of them, without a word (teardown).
  void Drop(uint64_t serial);
  void Clear();

 private:
  using Key = std::pair<uint64_t, uint64_t>;

  struct TriggerPair {
    Ref<Collider> a, b;
    bool seen = false, entered = false;
  };

  struct CollisionPair {
    Ref<Rigidbody> bodyA, bodyB;
    Ref<Collider> colliderA, colliderB;
    glm::vec3 velocityA{0}, velocityB{0};
    std::vector<ContactSample> samples;
    // Who heard the last report of each side, and of which collider: the exit goes the same way.
    std::vector<Ref<SceneObject>> heardA, heardB;
    // The component version at which a side's objects had no listener at all, and those objects:
    // while the version holds and the objects are the same, a resting pair costs no lookups.
    uint64_t silentA = ~0ull, silentB = ~0ull;
    std::vector<SceneObject*> silentObjectsA, silentObjectsB;
    Ref<Collider> lastOtherOfA, lastOtherOfB;
    bool seen = false, entered = false;
  };

  // Collision pairs in key order, which is the order they are reported in. A flat array searched
  // by halves: resting pairs are looked up at every step and rarely come or go. The pairs live on
  // the heap, so a pointer to one stays good while entries around it come and go.
  struct CollisionEntry {
    Key key;
    std::unique_ptr<CollisionPair> pair;
  };

  enum class Phase { Enter, Stay, Exit };

  // Exits that a callback causes wait until that report has reached every listener, so nobody
  // hears an exit before the enter it ends.
  void ReportExits(std::vector<TriggerPair> triggers, std::vector<CollisionPair> collisions);
  void FlushDeferredExits();

  // Enter and stay reports look the pair up again before each side: a callback may end it.
  void ReportTrigger(const Key& key, Phase phase);
  void ReportTriggerExit(const TriggerPair& pair);
  // pair is the entry of key, good until a callback runs.
  void ReportCollision(const Key& key, CollisionPair& pair, Phase phase);
  void ReportCollisionExit(CollisionPair& pair);
  // The first entry whose key is not below key.
  std::vector<CollisionEntry>::iterator LowerBound(const Key& key);
  CollisionPair* FindCollision(const Key& key);
  CollisionPair& CollisionFor(const Key& key);
  void EraseCollisionAt(size_t index);

  std::map<Key, TriggerPair> triggers_;
  std::vector<CollisionEntry> collisions_;
  // The pair the last contact went to: a manifold's points come one after another. Good from
  // BeginStep to EndStep, when no pair is erased.
  Key lastKey_{0, 0};
  CollisionPair* lastPair_ = nullptr;
  // Counts the collision pairs erased: a pair pointer taken before is good while it holds.
  uint64_t collisionErasures_ = 0;
  int reporting_ = 0;
  // Reused for the objects of each report, so resting pairs allocate nothing.
  std::vector<SceneObject*> reportObjects_;
  std::vector<TriggerPair> deferredTriggerExits_;
  std::vector<CollisionPair> deferredCollisionExits_;
};

}  // namespace engine::physics

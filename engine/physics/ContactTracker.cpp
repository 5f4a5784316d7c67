/*
 * Turns the contacts seen during one simulation step into enter, stay and exit calls on listeners.
 * A step runs as BeginStep, which clears the seen marks, then the Observe calls, which file each
 * touch under its ordered pair of serials, then EndStep, which compares seen with entered to pick
 * the report. Trigger and collision pairs are kept apart but follow the same scheme. Callbacks may
 * end pairs in the middle of a report, so pairs are looked up again after callbacks, and exits are
 * queued while a report is running.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/ListenerDelivery.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// A collider's own object and, when it moves with a body elsewhere, the body's object.
void CollectTriggerListeners(Collider& collider, std::vector<SceneObject*>& objects) {
  objects.assign(1, &collider.sceneObject());
  if (Rigidbody* body = collider.attachedRigidbody()) objects.push_back(&body->sceneObject());
}

// The body wins over the collider, so a collider on a child object reports under its body's
// object. The result is null when there is neither, and callers have to allow for that.
SceneObject* HomeObject(Rigidbody* body, Collider* collider) {
  if (body) return &body->sceneObject();
  return collider ? &collider->sceneObject() : nullptr;
}

template <class T>
void AssignIfChanged(Ref<T>& ref, T* target) {
  if (ref.get() != target) ref = target;
}

// Who heard a report, kept for the exit; remade only when the objects differ from last time.
void Remember(std::vector<Ref<SceneObject>>& heard, const std::vector<SceneObject*>& objects) {
  // Compares without building a list. With P and Q heard, the objects P, null, Q count as the same
  // and nothing is remade, while P alone matches so far but ends at count 1 against 2, so the list
  // is rebuilt.
  size_t count = 0;
  bool same = true;
  for (SceneObject* object : objects) {
    if (!object) continue;
    same = same && count < heard.size() && heard[count].get() == object;
    ++count;
  }
  if (same && count == heard.size()) return;
  heard.clear();
  for (SceneObject* object : objects)
    if (object) heard.emplace_back(object);
}

// Null entries count as not listening, so a list that is empty or holds only nulls gives true.
bool NoListenerKind(const std::vector<SceneObject*>& objects) {
  return std::none_of(objects.begin(), objects.end(),
                      [](SceneObject* object) { return object && HasListenerKind<CollisionListener>(*object); });
}

// References that no longer lead to an object are left out, so the result can be shorter than the
// input or empty.
std::vector<SceneObject*> Resolve(const std::vector<Ref<SceneObject>>& refs) {
  std::vector<SceneObject*> objects;
  for (const auto& ref : refs)
    if (SceneObject* object = ref.get()) objects.push_back(object);
  return objects;
}

}  // namespace

// Entries stay in place with their entered flag; only what belongs to a single step is reset.
// Samples must go here, or the contacts of the last step would be reported again with the new
// ones.
void ContactTracker::BeginStep() {
  lastPair_ = nullptr;
  for (auto& [key, pair] : triggers_) pair.seen = false;
  for (auto& entry : collisions_) {
    entry.pair->seen = false;
    entry.pair->samples.clear();
  }
}

std::vector<ContactTracker::CollisionEntry>::iterator ContactTracker::LowerBound(const Key& key) {
  return std::lower_bound(collisions_.begin(), collisions_.end(), key,
                          [](const CollisionEntry& entry, const Key& wanted) { return entry.key < wanted; });
}

ContactTracker::CollisionPair* ContactTracker::FindCollision(const Key& key) {
  auto it = LowerBound(key);
  return it != collisions_.end() && it->key == key ? it->pair.get() : nullptr;
}

ContactTracker::CollisionPair& ContactTracker::CollisionFor(const Key& key) {
  auto it = LowerBound(key);
  // LowerBound gives the very place where a new key belongs, so inserting there keeps the array
  // sorted without a second search.
  if (it == collisions_.end() || it->key != key) it = collisions_.insert(it, {key, std::make_unique<CollisionPair>()});
  return *it->pair;
}

void ContactTracker::EraseCollisionAt(size_t index) {
  // The caller must have moved out whatever it still needs, because the pair is destroyed here.
  // The raised count tells the walk in EndStep that its index may no longer fit.
  collisions_.erase(collisions_.begin() + static_cast<std::ptrdiff_t>(index));
  ++collisionErasures_;
}

void ContactTracker::ObserveTrigger(uint64_t serialA, Collider& a, uint64_t serialB, Collider& b) {
  const bool swap = serialB < serialA;
  // The smaller serial comes first, so both orders of the same two colliders meet in one entry:
  // serials 7 and 3 give the key (3, 7), with the collider of serial 3 as side a.
  const Key key = swap ? Key(serialB, serialA) : Key(serialA, serialB);
  TriggerPair& pair = triggers_[key];
  if (!pair.a) {
    pair.a = swap ? &b : &a;
    pair.b = swap ? &a : &b;
  }
  pair.seen = true;
}

void ContactTracker::ObserveContact(ContactSide a, ContactSide b, ContactSample sample) {
  // Sides are put in serial order as for triggers, and the sample has to turn with them. The
  // normal runs from B towards A, so swapping the sides reverses it; without that, both sides
  // would be told the wrong direction.
  if (b.serial < a.serial) {
    std::swap(a, b);
    std::swap(sample.colliderA, sample.colliderB);
    sample.normalOnB = -sample.normalOnB;
  }
  const Key key(a.serial, b.serial);
  if (!lastPair_ || key != lastKey_) {
    lastKey_ = key;
    lastPair_ = &CollisionFor(key);
  }
  CollisionPair& pair = *lastPair_;
  // Only the first contact of a step sets the sides, the velocities and the last touched
  // colliders; later ones just add a sample. These values outlive the step, so an exit can still
  // name the other side after the samples are gone.
  if (!pair.seen) {
    // A pair of resting bodies is seen at every step: references are only remade when they change.
    AssignIfChanged(pair.bodyA, a.body);
    AssignIfChanged(pair.bodyB, b.body);
    AssignIfChanged(pair.colliderA, a.collider);
    AssignIfChanged(pair.colliderB, b.collider);
    pair.velocityA = a.velocity;
    pair.velocityB = b.velocity;
    AssignIfChanged(pair.lastOtherOfA, sample.colliderB);
    AssignIfChanged(pair.lastOtherOfB, sample.colliderA);
    pair.seen = true;
  }
  pair.samples.push_back(sample);
}

void ContactTracker::EndStep() {
  lastPair_ = nullptr;
  // The keys are copied first because a callback may erase entries from the map, which would break
  // a running iterator. Each key is then looked up afresh, and one that has gone is skipped.
  std::vector<Key> keys;
  keys.reserve(triggers_.size());
  for (const auto& [key, pair] : triggers_) keys.push_back(key);
  for (const Key& key : keys) {
    auto it = triggers_.find(key);
    if (it == triggers_.end()) continue;
    if (!it->second.seen) {
      // Copied out and erased before the report, so callbacks run by the exit no longer find the
      // pair in the map. A pair whose enter was never reported leaves without an exit.
      TriggerPair ended = it->second;
      triggers_.erase(it);
      if (ended.entered) ReportExits({ended}, {});
      continue;
    }
    const Phase phase = it->second.entered ? Phase::Stay : Phase::Enter;
    // Set before the callbacks run: if one of them calls Forget on this pair, the pair counts as
    // entered and its exit is queued.
    it->second.entered = true;
    ++reporting_;
    ReportTrigger(key, phase);
    --reporting_;
    // Exits queued by the callbacks go out here, before the next pair gets its turn.
    FlushDeferredExits();
  }

  // Walked by index; once a callback has erased pairs on the way, the walk goes on after the key
  // it stood at.
  for (size_t index = 0; index < collisions_.size();) {
    const Key key = collisions_[index].key;
    CollisionPair& pair = *collisions_[index].pair;
    const uint64_t erasures = collisionErasures_;
    if (!pair.seen) {
      std::vector<CollisionPair> ended;
      // The pair is moved out before its entry is erased, since the reference into the entry dies
      // with it.
      ended.push_back(std::move(pair));
      EraseCollisionAt(index);
      if (ended.front().entered) ReportExits({}, std::move(ended));
    } else {
      const Phase phase = pair.entered ? Phase::Stay : Phase::Enter;
      pair.entered = true;
      ++reporting_;
      ReportCollision(key, pair, phase);
      --reporting_;
      FlushDeferredExits();
    }
    if (collisionErasures_ == erasures) {
      ++index;
      continue;
    }
    // Finds the place again by key. With keys (1,2), (1,5), (3,4) and the walk at index 1, erasing
    // (1,2) puts (1,5) at index 0; it was already handled, so the walk goes on at index 1 with
    // (3,4). If (1,5) itself was erased, the search lands straight on its successor.
    auto next = LowerBound(key);
    if (next != collisions_.end() && next->key == key) ++next;
    index = static_cast<size_t>(next - collisions_.begin());
  }
}

void ContactTracker::Forget(uint64_t serial) {
  lastPair_ = nullptr;
  // Ended pairs are gathered first and reported only after both containers have been cleaned, so a
  // callback cannot come upon a half-removed pair or change a container during the loop.
  std::vector<TriggerPair> endedTriggers;
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    if (it->first.first == serial || it->first.second == serial) {
      if (it->second.entered) endedTriggers.push_back(it->second);
      it = triggers_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<CollisionPair> endedCollisions;
  const auto involved = [&](const CollisionEntry& entry) {
    return entry.key.first == serial || entry.key.second == serial;
  };
  for (CollisionEntry& entry : collisions_) {
    if (!involved(entry) || !entry.pair->entered) continue;
    // Moving empties the pair but leaves its key, which is what the erase below goes by.
    endedCollisions.push_back(std::move(*entry.pair));
    endedCollisions.back().samples.clear();
  }
  if (std::erase_if(collisions_, involved) > 0) ++collisionErasures_;
  ReportExits(std::move(endedTriggers), std::move(endedCollisions));
}

void ContactTracker::ReportExits(std::vector<TriggerPair> triggers, std::vector<CollisionPair> collisions) {
  // Everything goes through the queue, even outside a report. With no report running, the flush
  // delivers at once; otherwise the exits wait for the flush that follows the running report.
  for (TriggerPair& pair : triggers) deferredTriggerExits_.push_back(std::move(pair));
  for (CollisionPair& pair : collisions) deferredCollisionExits_.push_back(std::move(pair));
  FlushDeferredExits();
}

void ContactTracker::FlushDeferredExits() {
  // Loops because an exit callback may end further pairs. Those are queued while reporting_ is
  // raised and go out in the next round, after the current batch.
  while (reporting_ == 0 && (!deferredTriggerExits_.empty() || !deferredCollisionExits_.empty())) {
    const std::vector<TriggerPair> triggers = std::move(deferredTriggerExits_);
    std::vector<CollisionPair> collisions = std::move(deferredCollisionExits_);
    deferredTriggerExits_.clear();
    deferredCollisionExits_.clear();
    ++reporting_;
    for (const TriggerPair& pair : triggers) ReportTriggerExit(pair);
    for (CollisionPair& pair : collisions) ReportCollisionExit(pair);
    --reporting_;
  }
}

void ContactTracker::Drop(uint64_t serial) {
  lastPair_ = nullptr;
  std::erase_if(triggers_,
                [&](const auto& entry) { return entry.first.first == serial || entry.first.second == serial; });
  std::erase_if(collisions_,
                [&](const CollisionEntry& entry) { return entry.key.first == serial || entry.key.second == serial; });
  // Counted even when nothing matched; a needless count only makes EndStep search for its place
  // again.
  ++collisionErasures_;
}

void ContactTracker::Clear() {
  lastPair_ = nullptr;
  triggers_.clear();
  collisions_.clear();
  ++collisionErasures_;
  deferredTriggerExits_.clear();
  deferredCollisionExits_.clear();
}

void ContactTracker::ReportTrigger(const Key& key, Phase phase) {
  // Taken for this report; a nested one would find it empty and make its own.
  std::vector<SceneObject*> objects = std::move(reportObjects_);
  // Side 0 tells a's listeners about b, side 1 tells b's about a. The pair is looked up for each
  // side, so if the first side's callbacks end it, the second gets no enter or stay.
  for (int side = 0; side < 2; ++side) {
    auto it = triggers_.find(key);
    if (it == triggers_.end()) break;
    Collider* self = (side == 0 ? it->second.a : it->second.b).get();
    Collider* other = (side == 0 ? it->second.b : it->second.a).get();
    if (!self || !other) break;
    CollectTriggerListeners(*self, objects);
    // Most pieces in a trigger have nobody listening on their side.
    if (NoListenerKind(objects)) continue;
    NotifyListeners<CollisionListener>(objects, [&](CollisionListener& listener) {
      if (phase == Phase::Enter)
        listener.OnTriggerEnter(*other);
      else
        listener.OnTriggerStay(*other);
    });
  }
  reportObjects_ = std::move(objects);
}

void ContactTracker::ReportTriggerExit(const TriggerPair& pair) {
  std::vector<SceneObject*> objects = std::move(reportObjects_);
  for (int side = 0; side < 2; ++side) {
    // Works on a pair already taken out of the map, so no lookup is needed. If either collider is
    // gone, neither side is told.
    Collider* self = (side == 0 ? pair.a : pair.b).get();
    Collider* other = (side == 0 ? pair.b : pair.a).get();
    if (!self || !other) break;
    CollectTriggerListeners(*self, objects);
    if (NoListenerKind(objects)) continue;
    NotifyListeners<CollisionListener>(objects, [&](CollisionListener& listener) { listener.OnTriggerExit(*other); });
  }
  reportObjects_ = std::move(objects);
}

namespace {

Collision BuildCollision(const std::vector<ContactSample>& samples, bool sideA, const glm::vec3& relativeVelocity,
                         Rigidbody* otherBody, Collider* otherStandalone, Collider* lastOther) {
  Collision collision;
  collision.rigidbody = otherBody;
  collision.collider = lastOther;
  // Without a body, the standalone collider names the object; the last touched collider is the
  // fallback.
  collision.sceneObject = HomeObject(otherBody, otherStandalone ? otherStandalone : lastOther);
  collision.relativeVelocity = relativeVelocity;
  collision.contacts.reserve(samples.size());
  for (const ContactSample& sample : samples) {
    ContactPoint contact;
    contact.point = sample.point;
    contact.normal = sideA ? sample.normalOnB : -sample.normalOnB;
    contact.separation = sample.separation;
    contact.thisCollider = sideA ? sample.colliderA : sample.colliderB;
    contact.otherCollider = sideA ? sample.colliderB : sample.colliderA;
    // The normal already points to the receiver, so both sides get opposite sums: a normalOnB of
    // (0, 1, 0) with impulse 3 adds (0, 3, 0) for side A and (0, -3, 0) for side B.
    collision.impulse += contact.normal * sample.impulse;
    collision.contacts.push_back(contact);
  }
  if (!collision.contacts.empty()) collision.collider = collision.contacts.front().otherCollider;
  return collision;
}

}  // namespace

void ContactTracker::ReportCollision(const Key& key, CollisionPair& firstSide, Phase phase) {
  CollisionPair* current = &firstSide;
  bool notified = false;
  // Taken for this report; a nested one would find it empty and make its own.
  std::vector<SceneObject*> objects = std::move(reportObjects_);
  for (int side = 0; side < 2; ++side) {
    // The pointer is only in doubt once callbacks have run; a side without listeners keeps it and
    // saves the search.
    if (notified) {
      // A callback may have ended the pair.
      current = FindCollision(key);
      if (!current) break;
    }
    CollisionPair& pair = *current;
    const bool sideA = side == 0;
    Rigidbody* selfBody = (sideA ? pair.bodyA : pair.bodyB).get();
    Collider* selfStandalone = (sideA ? pair.colliderA : pair.colliderB).get();
    // The home object comes first and may be null, which the checks below skip. Objects of the
    // touching child colliders follow.
    objects.assign(1, HomeObject(selfBody, selfStandalone));
    for (const ContactSample& sample : pair.samples)
      // A body's colliders mostly share its object: each object once in a row is enough.
      if (Collider* own = sideA ? sample.colliderA : sample.colliderB; own && objects.back() != &own->sceneObject())
        objects.push_back(&own->sceneObject());
    uint64_t& silent = sideA ? pair.silentA : pair.silentB;
    std::vector<SceneObject*>& silentObjects = sideA ? pair.silentObjectsA : pair.silentObjectsB;
    // No component came or went since (so no object went away either) and the same objects touch.
    if (silent == World::componentVersion() && objects == silentObjects) continue;
    // Done even when nobody listens now: the exit looks for listeners on these objects again, so
    // one added later can still hear it.
    Remember(sideA ? pair.heardA : pair.heardB, objects);
    if (NoListenerKind(objects)) {
      silent = World::componentVersion();
      silentObjects = objects;
      continue;
    }
    // Resets the mark to the value that stands for no known silence, so the next step checks for
    // listeners again.
    silent = ~0ull;
    if (!AnyListener<CollisionListener>(objects)) continue;
    notified = true;
    // Each side gets its own velocity minus the other's: with A at (2, 0, 0) and B at (-1, 0, 0),
    // A is told (3, 0, 0) and B (-3, 0, 0).
    const glm::vec3 relative = sideA ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
    const Collision collision = BuildCollision(pair.samples, sideA, relative, (sideA ? pair.bodyB : pair.bodyA).get(),
                                               (sideA ? pair.colliderB : pair.colliderA).get(),
                                               (sideA ? pair.lastOtherOfA : pair.lastOtherOfB).get());
    NotifyListeners<CollisionListener>(objects, [&](CollisionListener& listener) {
      if (phase == Phase::Enter)
        listener.OnCollisionEnter(collision);
      else
        listener.OnCollisionStay(collision);
    });
  }
  reportObjects_ = std::move(objects);
}

void ContactTracker::ReportCollisionExit(CollisionPair& pair) {
  for (int side = 0; side < 2; ++side) {
    const bool sideA = side == 0;
    // Goes to the objects remembered from the last report, as there are no samples left to collect
    // them from.
    const std::vector<SceneObject*> objects = Resolve(sideA ? pair.heardA : pair.heardB);
    if (!AnyListener<CollisionListener>(objects)) continue;
    const glm::vec3 relative = sideA ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
    // With no samples, the contacts and the impulse stay empty, and the collider is the one last
    // touched. The velocities are those of the last step in which the pair touched.
    const Collision collision = BuildCollision({}, sideA, relative, (sideA ? pair.bodyB : pair.bodyA).get(),
                                               (sideA ? pair.colliderB : pair.colliderA).get(),
                                               (sideA ? pair.lastOtherOfA : pair.lastOtherOfB).get());
    NotifyListeners<CollisionListener>(objects,
                                       [&](CollisionListener& listener) { listener.OnCollisionExit(collision); });
  }
}

}  // namespace engine::physics

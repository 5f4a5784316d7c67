/*
 * Keeps one record per pair of colliders, ordered by serial, and compares what touches now with
 * what listeners were last told. Begin and End count touching shapes, while an overlap scan sets a
 * flag; either one keeps the pair alive. The flags must be cleared and observed again before
 * Report, which sends enters and exits and erases finished pairs. Listeners may change the world
 * while they are called, so exits they cause are queued.
 */
#include "engine/physics2d/ContactTracker2D.h"

#include <box2d/box2d.h>

#include "engine/physics/ListenerDelivery.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "engine/physics2d/Physics2DObjects.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics2d {
namespace {

std::vector<SceneObject*> ListenersOf(Collider2D& collider) {
  std::vector<SceneObject*> objects{&collider.sceneObject()};
  if (Rigidbody2D* body = collider.attachedRigidbody()) objects.push_back(&body->sceneObject());
  return objects;
}

Collision2D CollisionFor(Collider2D& self, Collider2D& other, const std::vector<ContactPoint2D>& contacts, bool flip) {
  Collision2D collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.sceneObject = collision.rigidbody ? &collision.rigidbody->sceneObject() : &other.sceneObject();
  collision.thisCollider = &self;
  collision.thisRigidbody = self.attachedRigidbody();
  collision.contacts = contacts;
  if (flip)
    for (ContactPoint2D& contact : collision.contacts) contact.normal = -contact.normal;
  return collision;
}

}  // namespace

// Both orders of a pair share one record: serials 7 and 3 give key (3, 7) with swapped set. The
// trigger flag is settled when the record is created.
ContactTracker2D::Pair& ContactTracker2D::Entry(const Collider2DState& a, const Collider2DState& b, bool& swapped) {
  swapped = b.serial < a.serial;
  const Collider2DState& first = swapped ? b : a;
  const Collider2DState& second = swapped ? a : b;
  Pair& pair = pairs_[Key(first.serial, second.serial)];
  if (!pair.a) {
    pair.a = first.component;
    pair.b = second.component;
    pair.trigger = first.trigger || second.trigger;
  }
  return pair;
}

void ContactTracker2D::Begin(const Collider2DState& a, const Collider2DState& b, b2Contact& contact) {
  bool swapped = false;
  Pair& pair = Entry(a, b, swapped);
  // The first touching shape pair supplies the contact points; later ones just raise the count.
  // Trigger pairs keep no points.
  if (pair.touching++ > 0 || pair.trigger) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal points from its fixture A (here a) towards B; the pair keeps it towards its a.
  const glm::vec2 towardsA = glm::vec2(-manifold.normal.x, -manifold.normal.y) * (swapped ? -1.f : 1.f);
  pair.contacts.clear();
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
    pair.contacts.push_back({glm::vec2(manifold.points[i].x, manifold.points[i].y), towardsA, manifold.separations[i]});
}

void ContactTracker2D::End(const Collider2DState& a, const Collider2DState& b) {
  const Key key = a.serial < b.serial ? Key(a.serial, b.serial) : Key(b.serial, a.serial);
  auto it = pairs_.find(key);
  // The record stays even at zero, so a Begin before the next Report continues the same contact
  // silently. Ends for pairs already forgotten are ignored.
  if (it != pairs_.end() && it->second.touching > 0) --it->second.touching;
}

void ContactTracker2D::BeginOverlapScan() {
  for (auto& [key, pair] : pairs_) pair.overlapping = false;
}

void ContactTracker2D::ObserveOverlap(const Collider2DState& a, const Collider2DState& b) {
  bool swapped = false;
  Entry(a, b, swapped).overlapping = true;
}

void ContactTracker2D::Report() {
  // Keys are copied because callbacks can erase records through Forget, which would break a live
  // iteration. Pairs added meanwhile wait for the next Report.
  std::vector<Key> keys;
  keys.reserve(pairs_.size());
  for (const auto& [key, pair] : pairs_) keys.push_back(key);
  for (const Key& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair& pair = it->second;
    const bool touching = pair.touching > 0 || pair.overlapping;
    if (touching && !pair.reported) {
      // Set before the callbacks run, so that a Forget from inside one knows an exit is owed.
      pair.reported = true;
      ReportEnter(key);
    } else if (!touching) {
      std::vector<Pair> ended;
      // A contact that began and ended between two reports was not announced, so it is erased
      // without an exit.
      if (pair.reported) ended.push_back(std::move(pair));
      pairs_.erase(it);
      ReportExits(std::move(ended));
    }
  }
}

void ContactTracker2D::ReportEnter(const Key& key) {
  ++reporting_;
  for (int side = 0; side < 2; ++side) {
    // Looked up again for the second side: a callback may have ended the pair meanwhile.
    auto it = pairs_.find(key);
    if (it == pairs_.end()) break;
    // Delivery works on a copy, since a callback may erase the record in the map.
    const Pair pair = it->second;
    DeliverSide(pair, side == 0, true);
  }
  --reporting_;
  // Sends the exits queued while the enter was being delivered, unless an outer report is still
  // running.
  ReportExits({});
}

void ContactTracker2D::ReportExits(std::vector<Pair> ended) {
  for (Pair& pair : ended) deferredExits_.push_back(std::move(pair));
  while (reporting_ == 0 && !deferredExits_.empty()) {
    // Taking the whole batch leaves the queue free for exits caused by these callbacks; the loop
    // delivers those in its next round.
    const std::vector<Pair> batch = std::move(deferredExits_);
    deferredExits_.clear();
    ++reporting_;
    for (const Pair& pair : batch) {
      DeliverSide(pair, true, false);
      DeliverSide(pair, false, false);
    }
    --reporting_;
  }
}

void ContactTracker2D::DeliverSide(const Pair& pair, bool sideA, bool enter) {
  Collider2D* self = (sideA ? pair.a : pair.b).get();
  Collider2D* other = (sideA ? pair.b : pair.a).get();
  // Checked at delivery because a queued exit can outlast one of its colliders; then neither side
  // is told.
  if (!self || !other) return;
  const std::vector<SceneObject*> objects = ListenersOf(*self);
  if (pair.trigger) {
    physics::NotifyListeners<CollisionListener2D>(objects, [&](CollisionListener2D& listener) {
      if (enter)
        listener.OnTriggerEnter2D(*other);
      else
        listener.OnTriggerExit2D(*other);
    });
    return;
  }
  if (!physics::AnyListener<CollisionListener2D>(objects)) return;
  const Collision2D collision =
      CollisionFor(*self, *other, enter ? pair.contacts : std::vector<ContactPoint2D>{}, !sideA);
  physics::NotifyListeners<CollisionListener2D>(objects, [&](CollisionListener2D& listener) {
    if (enter)
      listener.OnCollisionEnter2D(collision);
    else
      listener.OnCollisionExit2D(collision);
  });
}

void ContactTracker2D::Forget(uint64_t serial) {
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == serial || it->first.second == serial) {
      if (it->second.reported) ended.push_back(std::move(it->second));
      // Records leave the map before any listener runs, so callbacks that come back here find it
      // consistent.
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  ReportExits(std::move(ended));
}

// Removes the pairs without telling anyone, unlike Forget.
void ContactTracker2D::Drop(uint64_t serial) {
  std::erase_if(pairs_, [&](const auto& entry) { return entry.first.first == serial || entry.first.second == serial; });
}

void ContactTracker2D::Clear() {
  pairs_.clear();
  deferredExits_.clear();
}

}  // namespace engine::physics2d

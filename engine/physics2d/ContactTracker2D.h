#pragma once
// Turns what touches in the 2D world into enter and exit reports: Box2D's begin and end calls
// (counted, as one pair of colliders can touch through several shapes), plus the overlaps the
// world finds itself between movers and other non-dynamic colliders. Reports are decided after
// each step, so shapes rebuilt before a step do not flicker out and in. Internal to the module.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/Collision2D.h"

class b2Contact;

namespace engine::physics2d {

class Collider2D;
struct Collider2DState;

class ContactTracker2D {
 public:
  void Begin(const Collider2DState& a, const Collider2DState& b, b2Contact& contact);
  void End(const Collider2DState& a, const Collider2DState& b);
  void BeginOverlapScan();
  void ObserveOverlap(const Collider2DState& a, const Collider2DState& b);
  // Reports the pairs that began or stopped touching.
  void Report();
  // Ends, with exit reports, every pair of a collider (by serial) at once.
  void Forget(uint64_t serial);
  void Drop(uint64_t serial);
  void Clear();

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    Ref<Collider2D> a, b;
    int touching = 0;
    bool overlapping = false;
    bool reported = false;
    bool trigger = false;
    // Where they touched when it began; normals point from b towards a.
    std::vector<ContactPoint2D> contacts;
  };

  Pair& Entry(const Collider2DState& a, const Collider2DState& b, bool& swapped);
  void ReportEnter(const Key& key);
  // Exits that a callback causes wait until that report has reached every listener, so nobody
  // hears an exit before the enter it ends.
  void ReportExits(std::vector<Pair> ended);
  static void DeliverSide(const Pair& pair, bool sideA, bool enter);

  std::map<Key, Pair> pairs_;
  int reporting_ = 0;
  std::vector<Pair> deferredExits_;
};

}  // namespace engine::physics2d

// The scene queries of the 2D world: ray casts, point overlaps and pointer rays.
#include <cmath>
#include <map>

#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine::physics2d {
namespace {

// Longest cast handed to Box2D. An infinite distance would otherwise give an end point that isn't
// finite.
constexpr float kMaxQueryDistance = 1e5f;

// Bit n of the mask admits layer n, so layers must stay below 32 for the shift to be defined. With
// mask 5, layer 2 passes (5 >> 2 is 1) and layer 1 does not (5 >> 1 is 2, whose lowest bit is 0).
bool Accepts(const Collider2DState& collider, uint32_t layerMask, bool hitTriggers) {
  return (layerMask >> collider.layer & 1u) && (hitTriggers || !collider.trigger);
}

// The nearest accepted hit; shapes containing the origin are not hit, as Box2D casts go.
class ClosestRay final : public b2RayCastCallback {
 public:
  ClosestRay(uint32_t layerMask, bool hitTriggers) : layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2DState* collider = StateOf(fixture);
    // Returning -1 makes Box2D go on as if this fixture were not there, so a filtered collider
    // neither blocks nor shortens the ray.
    if (!collider || !Accepts(*collider, layerMask_, hitTriggers_)) return -1;
    // Box2D reports fixtures in tree order, not by distance. On an exact tie the lower serial
    // wins, so the answer doesn't depend on how the tree happens to be laid out.
    if (fraction < this->fraction || (fraction == this->fraction && hit && collider->serial < hit->serial)) {
      hit = collider;
      this->point = point;
      this->normal = normal;
      this->fraction = fraction;
    }
    // Clips the ray to this hit, so fixtures farther away are no longer reported.
    return fraction;
  }

  Collider2DState* hit = nullptr;
  b2Vec2 point{0, 0}, normal{0, 0};
  // Above the 0 to 1 range of real fractions, so the first accepted fixture is taken.
  float fraction = 2;

 private:
  uint32_t layerMask_;
  bool hitTriggers_;
};

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(const b2Vec2& point, uint32_t layerMask, bool hitTriggers)
      : point_(point), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2DState* collider = StateOf(fixture);
    // The tree query compares only enlarged bounding boxes, so the exact shape test is still
    // needed here.
    if (collider && Accepts(*collider, layerMask_, hitTriggers_) && fixture->TestPoint(point_))
      found.emplace(collider->serial, collider->component);
    return true;
  }

  // Keyed by serial: a collider made of several fixtures appears once, and the results come out in
  // serial order.
  std::map<uint64_t, Collider2D*> found;

 private:
  b2Vec2 point_;
  uint32_t layerMask_;
  bool hitTriggers_;
};

}  // namespace

std::optional<RaycastHit2D> Physics2DWorld::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                                    uint32_t layerMask, bool hitTriggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(length > 0) || !(distance > 0)) return std::nullopt;
  const float reach = std::min(distance, kMaxQueryDistance);
  const glm::vec2 end = origin + direction / length * reach;
  ClosestRay callback(layerMask, hitTriggers);
  world_->RayCast(&callback, ToB2(origin), ToB2(end));
  if (!callback.hit) return std::nullopt;
  RaycastHit2D hit;
  hit.collider = callback.hit->component;
  hit.rigidbody = callback.hit->owner ? callback.hit->owner->component : nullptr;
  hit.point = ToGlm(callback.point);
  hit.normal = ToGlm(callback.normal);
  hit.fraction = callback.fraction;
  // The fraction is measured along the capped reach, not the distance asked for: a hit at 0.25 of
  // a reach of 40 is 10 units away.
  hit.distance = callback.fraction * reach;
  return hit;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPoint(const glm::vec2& point, uint32_t layerMask, bool hitTriggers) {
  PointQuery query(ToB2(point), layerMask, hitTriggers);
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  world_->QueryAABB(&query, box);
  std::vector<Collider2D*> found;
  for (const auto& [serial, collider] : query.found) found.push_back(collider);
  return found;
}

// Box2D knows nothing of z, so this walks all registered colliders instead of the tree, crosses
// the ray with each one's z plane and tests the point found there. From z = -10 with unit.z = 0.5,
// a collider at z = 0 is met 20 units along.
std::optional<RaycastHit2D> Physics2DWorld::RayIntersection(const glm::vec3& origin, const glm::vec3& direction,
                                                            float distance, uint32_t layerMask, bool hitTriggers) {
  const float length = glm::length(direction);
  // A ray nearly parallel to the planes would divide by almost zero below. The limit scales with
  // length, so direction need not be normalised.
  if (!(length > 0) || std::abs(direction.z) < 1e-6f * length) return std::nullopt;
  const glm::vec3 unit = direction / length;
  std::optional<RaycastHit2D> best;
  for (const auto& state : colliders_) {
    if (state->fixtures.empty() || !Accepts(*state, layerMask, hitTriggers)) continue;
    // Each collider lies in the plane of its own object's z.
    const float along = (state->component->transform().position().z - origin.z) / unit.z;
    // Planes behind the origin or out of range are skipped, and at equal depth the collider found
    // first stays.
    if (along < 0 || along > distance || (best && along >= best->distance)) continue;
    const glm::vec3 point = origin + unit * along;
    if (!state->component->OverlapPoint(glm::vec2(point))) continue;
    RaycastHit2D hit;
    hit.collider = state->component;
    hit.rigidbody = state->owner ? state->owner->component : nullptr;
    hit.point = glm::vec2(point);
    // The ray pierces the face of the shape rather than an edge, so there is no 2D normal to
    // report.
    hit.normal = glm::vec2(0);
    hit.distance = along;
    // An unlimited ray has no length to take a fraction of, so it reports 0.
    hit.fraction = std::isfinite(distance) ? along / distance : 0;
    best = hit;
  }
  return best;
}

}  // namespace engine::physics2d

#pragma once
// A bent rail piece: an arc of curveAngle degrees about a centre curveRadius to its local -x,
// starting at its origin heading along +y. Its colliders are a ring of capsules laid along the
// arc, generated once when the piece is authored.
#include "engine/core/Object.h"
#include "minigames/PullGame/RailSegment.h"

namespace PullGame {

class CurveRailSegment final : public RailSegment {
  OSTRAK_OBJECT(CurveRailSegment)

 public:
  // The longest arc one capsule covers.
  static constexpr float MAX_COLLIDER_DISTANCE = 0.5f;

  float curveAngle = 90;
  float curveRadius = 1;

  SegmentType GetSegmentType() const override { return SegmentType::CURVE; }
  // Mirrors the piece so that it bends the other way.
  void FlipX();
  // Authoring: lays the capsules ("ColliderPivot" nodes holding a "Collider") along the arc.
  void GenerateColliders();
};

}  // namespace PullGame

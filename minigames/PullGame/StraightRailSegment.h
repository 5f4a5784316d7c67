#pragma once
// A straight rail piece along its local +y, one unit long until SetLength stretches it; its
// capsule keeps the rail's thickness however far it is stretched.
#include "engine/core/Object.h"
#include "minigames/PullGame/RailSegment.h"

namespace engine::physics {
class CapsuleCollider;
}

namespace PullGame {

class StraightRailSegment final : public RailSegment {
  OSTRAK_OBJECT(StraightRailSegment)

 public:
  engine::Ref<engine::physics::CapsuleCollider> capsule;

  SegmentType GetSegmentType() const override { return SegmentType::STRAIGHT; }
  void BeginGame() override;
  void SetLength(float length);

 private:
  engine::physics::CapsuleCollider* Capsule();
};

}  // namespace PullGame

#pragma once
// One piece of a rail: a thick line the candies roll along, straight or bent.
#include <cstdint>

#include "engine/core/Object.h"
#include "minigames/PullGame/GameItem.h"

namespace PullGame {

class RailSegment : public GameItem {
  OSTRAK_OBJECT(RailSegment)

 public:
  enum class SegmentType : std::int32_t { STRAIGHT = 0, CURVE = 1 };

  // Half the rail's thickness.
  float radius = 0.15f;

  virtual SegmentType GetSegmentType() const = 0;

 protected:
  RailSegment() = default;
};

}  // namespace PullGame

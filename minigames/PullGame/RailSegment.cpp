/*
 * Registers the common base of the rail pieces, with radius as field.
 */
#include "minigames/PullGame/RailSegment.h"

#include "engine/core/TypeRegistration.h"

namespace PullGame {

OSTRAK_REGISTER(RailSegment, "PullGame.RailSegment") {
  type.Base<GameItem>();
  type.Field("radius", &RailSegment::radius);
}

}  // namespace PullGame

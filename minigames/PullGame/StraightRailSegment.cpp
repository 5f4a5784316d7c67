#include "minigames/PullGame/StraightRailSegment.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/CapsuleCollider.h"

namespace PullGame {

OSTRAK_REGISTER(StraightRailSegment, "PullGame.StraightRailSegment") {
  type.Base<RailSegment>();
  type.Field("capsule", &StraightRailSegment::capsule);
}

void StraightRailSegment::BeginGame() {
  RailSegment::BeginGame();
  Capsule();
}

engine::physics::CapsuleCollider* StraightRailSegment::Capsule() {
  if (!capsule) capsule = sceneObject().GetComponent<engine::physics::CapsuleCollider>();
  return capsule.get();
}

// The node is stretched along y, so the capsule is given the height that comes back to the
// piece's length plus the rounded ends once scaled.
void StraightRailSegment::SetLength(float length) {
  if (length <= 0) return;
  transform().SetLocalScale({1, length, 1});
  if (engine::physics::CapsuleCollider* shape = Capsule()) shape->SetHeight(2 * radius / length + 1);
}

}  // namespace PullGame

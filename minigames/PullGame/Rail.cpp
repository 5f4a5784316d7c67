/*
 * Caps how fast the rail's body may spin and turns it on request. Without a Rigidbody both steps
 * are skipped.
 */
#include "minigames/PullGame/Rail.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Rigidbody.h"

namespace PullGame {

OSTRAK_REGISTER(Rail, "PullGame.Rail") { type.Base<GameItem>(); }

void Rail::Awake() {
  GameItem::Awake();
  body = sceneObject().GetComponent<engine::physics::Rigidbody>();
  if (body) body->SetMaxAngularVelocity(MAX_ROTATION_SPEED);
}

// The angle is absolute, not added to the current one.
void Rail::SetRotation(float angle) {
  if (body) body->MoveRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

}  // namespace PullGame

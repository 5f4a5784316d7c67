/*
 * Advances the blade's angle each update, turns the blade to it and, if a route is set, places the
 * blade where the route says.
 */
#include "minigames/DrawEscapseGame/Saw.h"

#include <cmath>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/MovingObject.h"

namespace DrawEscapseGame {

OSTRAK_REGISTER(Saw, "DrawEscapseGame.Saw") {
  type.Base<GameItem>();
  type.Field("movingComponent", &Saw::movingComponent);
  type.Field("movigObject", &Saw::movigObject);
  type.Field("rotateSpeed", &Saw::rotateSpeed);
  type.Field("zOffset", &Saw::zOffset);
}

void Saw::UpdateGame(float dt) {
  // With the default speed and a dt of 0.1, an angle of 10 becomes -10, which the next line lifts
  // to 350.
  zOffset = std::fmod(zOffset + rotateSpeed * dt, 360.0f);
  if (zOffset < 0) zOffset += 360.0f;
  // fmod of a tiny negative angle can round up to exactly 360 once shifted.
  if (zOffset >= 360.0f) zOffset = 0;
  if (!movigObject) return;
  movigObject->SetRotation(engine::AngleAxis(zOffset, glm::vec3(0, 0, 1)));
  if (movingComponent) movigObject->SetPosition(movingComponent->GetPosition(dt, movigObject->position()));
}

}  // namespace DrawEscapseGame

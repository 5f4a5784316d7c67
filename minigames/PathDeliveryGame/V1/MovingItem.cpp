/*
 * Moves Display each frame to the position movingObject returns for the elapsed time and, when
 * shouldTurnFace is set, first turns it toward that position.
 */
#include "minigames/PathDeliveryGame/V1/MovingItem.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/MovingObject.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(MovingItem, "PathDeliveryGame.V1.MovingItem") {
  type.Base<GameItem>();
  type.Field("movingObject", &MovingItem::movingObject);
  type.Field("Display", &MovingItem::Display);
  type.Field("shouldTurnFace", &MovingItem::shouldTurnFace);
}

void MovingItem::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!movingObject || !Display) return;
  const glm::vec3 from = Display->position();
  const glm::vec3 next = movingObject->GetPosition(dt, from);
  if (next == from) return;
  if (shouldTurnFace) {
    glm::vec3 ahead = next;
    // Levelled to the current height, so a climb does not tilt the object; a purely vertical move
    // gives no direction to look in, and the turn is skipped.
    ahead.y = from.y;
    if (glm::distance(ahead, from) > 1e-6f) Display->LookAt(ahead);
  }
  Display->SetPosition(next);
}

}  // namespace PathDeliveryGame::V1

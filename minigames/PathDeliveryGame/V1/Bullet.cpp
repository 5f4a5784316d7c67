/*
 * Moves a shot between two points fixed at launch, so it does not follow its target. SetInfo arms
 * the flight, UpdateGame advances it, and arrival is reported to the game.
 */
#include "minigames/PathDeliveryGame/V1/Bullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(Bullet, "PathDeliveryGame.V1.Bullet") { type.Base<GameItem>(); }

void Bullet::SetInfo(const glm::vec3& start, const glm::vec3& destination) {
  startPosition = start;
  destPosition = destination;
  transform().SetPosition(start);
  if (glm::distance(start, destination) > 1e-5f) transform().LookAt(destination);
  ticker = 0;
}

void Bullet::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  // A spent ticker ends the flight, so each launch reports its arrival once.
  if (!sceneObject().activeInHierarchy() || ticker >= TIMER) return;
  ticker += dt;
  if (ticker >= TIMER) {
    // Snapping avoids an overshoot: a ticker of 0.12 would put the mix at 1.2.
    transform().SetPosition(destPosition);
    if (Game* owner = game.get()) owner->OnBulletArrived(*this);
    return;
  }
  transform().SetPosition(glm::mix(startPosition, destPosition, ticker / TIMER));
}

}  // namespace PathDeliveryGame::V1

#include "minigames/PinPullGame/Bullet.h"

#include <cmath>

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PinPullGame/Game.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Bullet, "PinPullGame.V2.Bullet") { type.Base<GameItem>(); }

void Bullet::SetInfo(const glm::vec3& spawnPosition, const glm::vec3& targetPosition) {
  transform().SetPosition(spawnPosition);
  // Side view: its +x points along the flight.
  const glm::vec2 way(targetPosition - spawnPosition);
  if (way != glm::vec2(0))
    transform().SetRotation(engine::AngleAxis(glm::degrees(std::atan2(way.y, way.x)), glm::vec3(0, 0, 1)));
  startPosition = spawnPosition;
  destPosition = targetPosition;
  ticker = 0;
}

void Bullet::UpdateGame(float dt) {
  if (!sceneObject().activeInHierarchy() || ticker >= TIMER) return;
  ticker += dt;
  // At the full flight time it has arrived: a ticker landing on it exactly must not leave the
  // bullet hanging with its hit never told.
  if (ticker >= TIMER) {
    if (Game* owner = game.get()) owner->OnBulletHitTarget(*this);
    return;
  }
  transform().SetPosition(startPosition + (destPosition - startPosition) * (ticker / TIMER));
}

}  // namespace PinPullGame::V2

/*
 * Moves a launched bullet by blending start and target with ticker / TIMER, so at 0.075 s it is
 * halfway. SetInfo rewinds the ticker, which makes a pooled bullet usable again.
 */
#include "minigames/ReverseLKGame/Bullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/ReverseLKGame/Game.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(Bullet, "ReverseLKGame.Bullet") { type.Base<GameItem>(); }

void Bullet::SetInfo(const glm::vec3& start, const glm::vec3& target) {
  startPosition = start;
  destPosition = target;
  transform().SetPosition(start);
  transform().LookAt(target);
  ticker = 0;
}

void Bullet::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!sceneObject().activeInHierarchy() || ticker >= TIMER) return;
  ticker += dt;
  if (ticker >= TIMER) {
    if (Game* owner = game.get()) owner->OnBulletHitTarget(*this);
    // The arrival callback may have relaunched this same bullet, so its position is left alone.
    return;
  }
  transform().SetPosition(glm::mix(startPosition, destPosition, ticker / TIMER));
}

}  // namespace ReverseLKGame

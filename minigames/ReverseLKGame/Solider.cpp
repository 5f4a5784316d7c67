/*
 * Drives the soldier's shots as a chain of callbacks. UpdateGame runs the timer, Shoot picks and
 * faces a target and starts the animation, the animation's throw event launches the bullet, and
 * the bullet's arrival kills the target. _isShooting stays set over that whole chain, so target is
 * not replaced while a bullet is under way. TriggerDead stops the timer, and the end event of the
 * fall wins the level.
 */
#include "minigames/ReverseLKGame/Solider.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "ui/HapticFeedback.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "minigames/ReverseLKGame/Game.h"
#include "minigames/ReverseLKGame/Zombie.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(Solider, "ReverseLKGame.Solider") {
  type.Base<GameItem>();
  type.Field("animator", &Solider::animator);
  type.Field("animationEventCatcher", &Solider::animationEventCatcher);
  type.Field("gunShotFX", &Solider::gunShotFX);
  type.Field("deadFX", &Solider::deadFX);
  type.Field("shootTimer", &Solider::shootTimer);
}

void Solider::BeginGame() {
  GameItem::BeginGame();
  Subscribe(true);
  _start = false;
}

void Solider::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
  _start = false;
}

void Solider::Subscribe(bool subscribe) {
  SoliderAnimationCatcher* events = animationEventCatcher.get();
  if (!events) return;
  // His fall has played to the end: only now is the level won.
  events->DeadEndEvent = subscribe ? SoliderAnimationCatcher::Callback([this] { SetWin(); }) : nullptr;
  events->ThrowEvent = subscribe ? SoliderAnimationCatcher::Callback([this] { OnThrow(); }) : nullptr;
}

void Solider::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!_start || _isDead || _isShooting) return;
  ticker += dt;
  if (ticker >= shootTimer) {
    ticker = 0;
    Shoot();
  }
}

void Solider::Shoot() {
  Game* owner = game.get();
  Zombie* zombie = owner ? owner->GetZombie() : nullptr;
  if (!zombie) {
    // Nobody to shoot: he waits until the next zombie is released.
    _start = false;
    return;
  }
  target = zombie;
  glm::vec3 aim = zombie->transform().position();
  // Levelled to his own height, so he turns about the vertical and does not tilt towards the
  // target.
  aim.y = transform().position().y;
  transform().LookAt(aim);
  if (animator) animator->SetTrigger("shoot");
  _isShooting = true;
}

void Solider::OnThrow() {
  HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
  Game* owner = game.get();
  Zombie* zombie = target.get();
  if (!owner || !zombie) return;
  const glm::vec3 muzzle = gunShotFX ? gunShotFX->transform().position() : transform().position();
  owner->SpawnBulletAt(muzzle, zombie->AimPoint(), [this] { OnBulletArrived(); });
}

void Solider::OnBulletArrived() {
  if (Zombie* zombie = target.get()) {
    zombie->SetState(Zombie::STATE::DEAD);
    if (Game* owner = game.get()) owner->GenerateFXAt(zombie->AimPoint());
  }
  target = nullptr;
  // The timer stood at zero since the shot began, so with shootTimer 1 a full second passes from
  // here to the next shot.
  _isShooting = false;
}

void Solider::TriggerDead() {
  // A second call changes nothing, so the effect and the fall start once.
  if (_isDead) return;
  _isDead = true;
  _start = false;
  if (deadFX) deadFX->Play();
  if (animator) animator->SetTrigger("lose");
}

}  // namespace ReverseLKGame

/*
 * Turns sightings, contacts and animation events into states of the man. Meeting a HUMAN enters
 * ATTACK and locks the level's pins through the Game; UpdateGame then counts ticker up to
 * ATTACK_TIMER and unlocks them, and TriggerPinFinish takes him from ATTACK to WALK. The level is
 * lost either when the catcher reports the end of his fall after TriggerDead, or at once when he
 * hits a dead zone.
 */
#include "minigames/PinPullGame/Zombie.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/RandomSound.h"
#include "gameplay/ZombieAnimationCatcher.h"
#include "minigames/PinPullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Zombie, "PinPullGame.V2.Zombie") {
  type.Base<Character>();
  type.Field("catcher", &Zombie::catcher);
}

void Zombie::BeginGame() {
  Character::BeginGame();
  if (!catcher && animator) catcher = animator->sceneObject().GetComponent<ZombieAnimationCatcher>();
  // His fall has played to the end: only now is the level lost.
  if (catcher) catcher->DeadEndEvent = [this] { SetLose(); };
}

void Zombie::EndGame() {
  Character::EndGame();
  // The handler captures this, so it is dropped here to keep a late animation event from losing a
  // game that has ended.
  if (catcher) catcher->DeadEndEvent = nullptr;
}

int Zombie::GetLayerMask() {
  if (raycastMask == -1) raycastMask = static_cast<int>(engine::Layers::GetMask({"Wall", "Item"}));
  return raycastMask;
}

bool Zombie::CheckHitTarget(Character* seen) {
  if (!seen || seen->GetRole() != ROLE::HUMAN) return false;
  LookAtPos(seen->transform().position());
  // Taken from startSpeed, not doubled in place, so seeing her again leaves him at twice his
  // starting speed.
  speed = startSpeed * 2;
  return true;
}

void Zombie::TriggerHitOtherCharacter(Character& other) {
  if (IsAttacking()) return;
  switch (other.GetRole()) {
    case ROLE::HUMAN: {
      ticker = 0;
      // ATTACK has to be set before the pins are locked below, as TriggerPinRunning tests it to
      // leave him in his greeting.
      SetState(STATE::ATTACK);
      LookAtPos(other.transform().position());
      target = &other;
      other.TriggerDead();
      target = nullptr;
      if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_MAN_HAPPY_1);
      if (Game* owner = game.get()) owner->TriggerLockedPins();
      break;
    }
    case ROLE::DOCTOR:
      SetState(STATE::IDLE);
      LookAtPos(other.transform().position());
      break;
    default:
      break;
  }
}

// His greeting carries on through the lock it caused.
void Zombie::TriggerPinRunning() {
  if (state == STATE::ATTACK) return;
  Character::TriggerPinRunning();
}

void Zombie::UpdateGame(float dt) {
  if (state != STATE::ATTACK || ticker >= ATTACK_TIMER) return;
  ticker += dt;
  // True on a single frame per greeting: a ticker of 1.49 plus 0.02 passes 1.5 and unlocks, and
  // the next call returns at the top.
  if (ticker >= ATTACK_TIMER)
    if (Game* owner = game.get()) owner->TriggerUnlockedPins();
}

void Zombie::TriggerPinFinish() {
  if (state == STATE::ATTACK) SetState(STATE::WALK);
}

void Zombie::TriggerDead() {
  SetState(STATE::DEAD);
  HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
  PlayOneOf({SoundIDs::SFX_MAN_SAD_1, SoundIDs::SFX_MAN_SAD_2});
  PlayOneOf({SoundIDs::SFX_IMPACT_PUNCH});
}

void Zombie::TriggerHitDeadZone() {
  Character::TriggerHitDeadZone();
  SetLose();
}

}  // namespace PinPullGame::V2

/*
 * Plays the thief, who attacks a man from a distance and chases and catches a girl. Sight or touch
 * picks a target and sets a state; the catcher's events then call Throw or Catch, which act on
 * that target. A throw ends in the man's TriggerDead when the bullet arrives, while a catch is
 * followed by a countdown in UpdateGame that loses the level. The same ticker times that countdown
 * and his own disappearing, so each starts it from zero.
 */
#include "minigames/PinPullGame/Solider.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "gameplay/RandomSound.h"
#include "gameplay/SoliderAnimationCatcher.h"
#include "minigames/PinPullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Solider, "PinPullGame.V2.Solider") {
  type.Base<Character>();
  type.Field("meshRenderer", &Solider::meshRenderer);
  type.Field("dissolveTexture", &Solider::dissolveTexture);
  type.Field("bulletPoint", &Solider::bulletPoint);
  type.Field("DuckObj", &Solider::DuckObj);
  type.Field("ThiefObj", &Solider::ThiefObj);
  type.Field("pExplosion", &Solider::pExplosion);
  type.Field("dummyParent", &Solider::dummyParent);
  type.Field("catcher", &Solider::catcher);
}

void Solider::Awake() { body = sceneObject().GetComponent<engine::physics2d::Rigidbody2D>(); }

void Solider::OnDestroy() { Unsubscribe(); }

void Solider::BeginGame() {
  Character::BeginGame();
  materials.Prepare(meshRenderer.get(), dissolveTexture, 0);
  // A catcher set in the scene is kept; otherwise the one beside the animator is used.
  if (!catcher && animator) catcher = animator->sceneObject().GetComponent<SoliderAnimationCatcher>();
  if (SoliderAnimationCatcher* events = catcher.get()) {
    events->ThrowEvent = [this] { Throw(); };
    events->CatchedEvent = [this] { Catch(); };
  }
}

void Solider::EndGame() {
  Character::EndGame();
  Unsubscribe();
}

// The handlers capture a bare this, so they have to be cleared before he is destroyed, or the
// catcher could call into a dead object.
void Solider::Unsubscribe() {
  if (SoliderAnimationCatcher* events = catcher.get()) {
    events->ThrowEvent = nullptr;
    events->CatchedEvent = nullptr;
  }
}

// Only aims and begins the attack; the bullet leaves in Throw, which reads target. The callers
// lock the pins themselves.
void Solider::StartAttack(Character& man) {
  target = &man;
  LookAtPos(man.transform().position());
  SetState(STATE::ATTACK);
  PlayOneOf({SoundIDs::SFX_THIEF_THROW});
}

bool Solider::CheckHitTarget(Character* seen) {
  if (!seen) return false;
  switch (seen->GetRole()) {
    case ROLE::ZOMBIE:
      StartAttack(*seen);
      if (Game* owner = game.get()) owner->TriggerLockedPins();
      return true;
    case ROLE::HUMAN:
      target = seen;
      // With startSpeed 0.5 he chases at 2 units per second, twice the pace of a running girl with
      // the same startSpeed.
      speed = startSpeed * 4;
      LookAtPos(seen->transform().position());
      SetState(STATE::CHASING);
      // The chase has begun, yet the look is not settled, so a man seen afterwards can still turn
      // it into an attack.
      return false;
    default:
      return false;
  }
}

void Solider::TriggerHitOtherCharacter(Character& other) {
  if (IsBusy()) return;
  switch (other.GetRole()) {
    case ROLE::ZOMBIE:
      // While he chases a girl, touching a man neither starts an attack nor locks the pins.
      if (state == STATE::CHASING) return;
      StartAttack(other);
      break;
    case ROLE::HUMAN:
      LookAtPos(other.transform().position());
      target = &other;
      SetState(STATE::FINISH);
      PlayOneOf({SoundIDs::SFX_THIEF_LAUGH_1, SoundIDs::SFX_THIEF_LAUGH_2});
      // Starts the countdown to the loss, which UpdateGame reports later, leaving time for Catch
      // to take the girl.
      ticker = 0;
      break;
    default:
      return;
  }
  if (Game* owner = game.get()) owner->TriggerLockedPins();
}

void Solider::TriggerPinRunning() {
  // The lock he sets off himself comes back to him through the Game after his new state is set;
  // while busy he skips the freeze, so it does not disturb what he has begun.
  if (IsBusy()) return;
  Character::TriggerPinRunning();
}

void Solider::Throw() {
  Character* man = target.get();
  Game* owner = game.get();
  if (!man || !owner) return;
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  const glm::vec3 from = bulletPoint ? bulletPoint->position() : transform().position();
  const glm::vec3 to = man->deadFXPoint ? man->deadFXPoint->position() : man->transform().position();
  // He may be gone when the bullet arrives, so the callback holds a Ref and checks it. It also
  // reads target on arrival, not at the throw.
  const engine::Ref<Solider> self(this);
  owner->SpawnBulletAt(from, to, [self] {
    Solider* thief = self.get();
    if (!thief) return;
    if (Character* hit = thief->target.get()) hit->TriggerDead();
    // With the target cleared, a further Throw event does nothing until a new target is picked.
    thief->target = nullptr;
  });
}

void Solider::Catch() {
  Character* girl = target.get();
  if (!girl) return;
  // Her model goes along at his carrying point.
  if (engine::Transform* model = girl->display.get()) {
    model->SetParent(dummyParent.get(), false);
    // With no offset, no turn and unit scale, the model takes the exact placement of dummyParent.
    model->SetLocalPosition(glm::vec3(0));
    model->SetLocalRotation(glm::quat(1, 0, 0, 0));
    model->SetLocalScale(glm::vec3(1));
  }
  girl->TriggerDetected();
}

void Solider::UpdateGame(float dt) {
  // The ticker test makes the loss report happen once: after it, ticker is no longer below
  // FINISH_TIMER.
  if (state == STATE::FINISH && ticker < FINISH_TIMER) {
    ticker += dt;
    if (ticker >= FINISH_TIMER) SetLose();
  } else if (state == STATE::DEAD && ticker < DISAPPEAR_TIMER) {
    ticker += dt;
    if (ticker >= DISAPPEAR_TIMER) {
      ticker = DISAPPEAR_TIMER;
      Delete();
      SetDissolve(1);
    } else if (ticker > 0.5f) {
      // He stays whole for the first half second; after that a ticker of 0.75, for example, gives
      // an amount of 0.5.
      SetDissolve((ticker - 0.5f) * 2);
    }
  }
}

void Solider::SetDissolve(float amount) { materials.SetAmount(amount); }

void Solider::TriggerDead() {
  // A second hit is ignored, as it would replay the sounds and the explosion and restart the
  // dissolve.
  if (state == STATE::DEAD) return;
  SetState(STATE::DEAD);
  MoveToLayer("Ghost");
  HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
  PlayOneOf({SoundIDs::SFX_THIEF_HURT_1, SoundIDs::SFX_THIEF_HURT_2});
  PlayOneOf({SoundIDs::SFX_POP_BUBBLE});
  if (body) body->SetBodyType(engine::physics2d::RigidbodyType2D::Static);
  if (pExplosion) pExplosion->Play(true);
  if (ThiefObj) ThiefObj->SetActive(false);
  if (DuckObj) DuckObj->SetActive(true);
  // ticker may still hold an earlier countdown, which would cut the disappearing short.
  ticker = 0;
}

}  // namespace PinPullGame::V2

/*
 * Gives the girl her model, her moods and her endings on top of the shared Character behaviour.
 * Seeing a man in CheckHitTarget makes her run, and touching a man or a thief in
 * TriggerHitOtherCharacter stops her. Her ending then comes from outside: TriggerDead counts her
 * as a success and may win the level, TriggerDetected marks her as caught, and TriggerHitDeadZone
 * loses the level.
 */
#include "minigames/PinPullGame/Human.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/RandomSound.h"
#include "minigames/PinPullGame/Game.h"
#include "sdk/Logger.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Human, "PinPullGame.V2.Human") {
  type.Base<Character>();
  type.Field("models", &Human::models);
  type.Field("animatorController", &Human::animatorController);
}

void Human::BeginGame() {
  // The model comes first because it supplies the animator, which is then in place when
  // Character::BeginGame runs.
  SpawnModel();
  Character::BeginGame();
}

// Begun twice (added twice), she still wears one model.
void Human::SpawnModel() {
  if (model_ || models.empty()) return;
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(models.size())));
  const engine::Template* variant = models[pick].get();
  if (!variant) return;
  try {
    // The model hangs under display when there is one; the thief's Catch moves display, so the
    // model goes with it.
    model_ = engine::Instantiate(*variant, display ? display.get() : &transform());
  } catch (const engine::AssetError& error) {
    // The level goes on without a model: model_ stays empty, so the next begin tries again, and
    // the face changes are skipped through the null characterHandler.
    Ostrak::Logger::Error(std::string("Cannot make the girl's model: ") + error.what(), "[PinPull]", &sceneObject());
    return;
  }
  if (engine::Animator* modelAnimator = model_->GetComponentInChildren<engine::Animator>()) {
    animator = modelAnimator;
    if (animatorController) modelAnimator->SetController(animatorController);
  }
  catcher = model_->GetComponentInChildren<HumanAnimationCatcher>();
  characterHandler = model_->GetComponentInChildren<CharacterModel>();
  if (CharacterModel* look = characterHandler.get()) {
    look->TurnOffShadow();
    look->SetFace(FaceID::SAD);
  }
}

void Human::SetState(STATE newState) {
  Character::SetState(newState);
  // Tests the state that resulted, not the one asked for, so the body is left alone if the base
  // did not take the change.
  if (state != STATE::DETECTED) return;
  // Carried off by the thief: nothing may push her body around any more.
  if (auto* body = sceneObject().GetComponent<engine::physics2d::Rigidbody2D>())
    body->SetBodyType(engine::physics2d::RigidbodyType2D::Static);
}

bool Human::CheckHitTarget(Character* target) {
  if (!target || target->GetRole() != ROLE::ZOMBIE) return false;
  LookAtPos(target->transform().position());
  // Must be asked before speed is raised, or a girl who starts idle at speed 0 would not be set
  // walking. With startSpeed 0.5 she then runs at 1 unit per second.
  if (speed == 0) SetState(STATE::WALK);
  speed = startSpeed * 2;
  return true;
}

void Human::TriggerHitOtherCharacter(Character& other) {
  // A touch while either of them is falling does not count as a meeting.
  if (IsFalling() || other.IsFalling()) return;
  switch (other.GetRole()) {
    case ROLE::ZOMBIE:
      LookAtPos(other.transform().position());
      SetState(STATE::IDLE);
      if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
      break;
    case ROLE::DOCTOR:
      LookAtPos(other.transform().position());
      SetState(STATE::IDLE);
      if (characterHandler) characterHandler->SetFace(FaceID::SAD);
      break;
    default:
      break;
  }
}

void Human::TriggerDetected() {
  SetState(STATE::DETECTED);
  PlayOneOf({SoundIDs::SFX_GIRL_MAD_1, SoundIDs::SFX_GIRL_MAD_2, SoundIDs::SFX_GIRL_NO});
  MoveToLayer("Ghost");
}

void Human::TriggerDead() {
  SetState(STATE::DEAD);
  if (Game* owner = game.get()) {
    owner->target += 1;
    // With maxTarget 2, the first girl raises target to 1 and play goes on; the second raises it
    // to 2 and wins.
    if (owner->target >= owner->maxTarget) owner->SetWin();
    owner->GenerateDeadFXAt(deadFXPoint ? deadFXPoint->position() : transform().position());
  }
  PlayOneOf({SoundIDs::SFX_GIRL_HAPPY_OOH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_2, SoundIDs::SFX_GIRL_HAPPY_OOH_3,
             SoundIDs::SFX_GIRL_HAPPY_OOH_4});
  MoveToLayer("Ghost");
}

void Human::TriggerHitDeadZone() {
  Character::TriggerHitDeadZone();
  // One girl in a dead zone loses the level, however many have already reached a man.
  SetLose();
}

}  // namespace PinPullGame::V2

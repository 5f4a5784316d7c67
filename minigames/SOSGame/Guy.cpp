/*
 * Drives the man's animation, face and song from one state. SINGING starts the looping ambience
 * and keeps its handle in singAmb; SLAPPED, WIN, the end of the level and destruction all stop it
 * through StopSinging.
 */
#include "minigames/SOSGame/Guy.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/CharacterModel.h"

namespace SOSGame {

OSTRAK_REGISTER(Guy, "SOSGame.Guy") {
  type.Base<GameItem>();
  type.Field("animator", &Guy::animator);
}

void Guy::Awake() {
  if (animator) characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
}

void Guy::BeginGame() {
  GameItem::BeginGame();
  // The state starts as NONE, so on the first level this counts as a change and the idle entry
  // effects run.
  SetState(STATE::IDLE);
}

void Guy::EndGame() {
  GameItem::EndGame();
  StopSinging();
}

// Covers an object destroyed without EndGame; after EndGame the handle is already null and this
// does nothing.
void Guy::OnDestroy() { StopSinging(); }

void Guy::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::IDLE:
      Trigger("idle");
      if (characterHandler) characterHandler->SetFace(FaceID::NORMAL);
      break;
    case STATE::SINGING:
      Trigger("sing");
      if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
      StartSinging();
      break;
    case STATE::SLAPPED:
      if (characterHandler) characterHandler->SetFace(FaceID::SAD);
      StopSinging();
      break;
    case STATE::WIN:
      Trigger("win");
      StopSinging();
      if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_MAN_HAPPY_1);
      break;
    case STATE::NONE:
      break;
  }
}

void Guy::GetSlapped() {
  SetState(STATE::SLAPPED);
  // Outside SetState so that a second slap in a row, which leaves the state at SLAPPED, still
  // plays the clip and the cry.
  Trigger("slapped");
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_OUCH);
}

void Guy::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void Guy::StartSinging() {
  // A song still playing is kept: overwriting singAmb would lose the handle StopSinging needs to
  // end it.
  if (singAmb && singAmb->isPlaying()) return;
  if (SoundSystem* sound = SoundSystem::Instance()) singAmb = sound->PlayAmbience(SoundIDs::AMB_SING, true);
}

void Guy::StopSinging() {
  if (singAmb) singAmb->Stop();
  singAmb = nullptr;
}

}  // namespace SOSGame

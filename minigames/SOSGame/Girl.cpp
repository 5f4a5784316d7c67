/*
 * Plays the woman's reactions to each stop, with her face following her state. The slap runs
 * through animation events: GetAngry triggers the clip, SlapHitEvent passes the hit on to the game
 * through onSlapHit, and EndSlapEvent brings her back to IDLE. Awake must have found the catcher
 * before BeginGame subscribes, or neither event reaches her.
 */
#include "minigames/SOSGame/Girl.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"

namespace SOSGame {

OSTRAK_REGISTER(Girl, "SOSGame.Girl") {
  type.Base<GameItem>();
  type.Field("animator", &Girl::animator);
}

void Girl::Awake() {
  if (!animator) return;
  catcher = animator->sceneObject().GetComponent<HumanAnimationCatcher>();
  characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
}

void Girl::BeginGame() {
  GameItem::BeginGame();
  if (characterHandler) characterHandler->SetFace(FaceID::NORMAL);
  Subscribe(true);
}

void Girl::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

// The catcher holds one callback per event, so beginning again after a retry replaces the
// reactions instead of stacking a second slap on the first.
void Girl::Subscribe(bool subscribe) {
  HumanAnimationCatcher* events = catcher.get();
  if (!events) return;
  if (!subscribe) {
    events->EndSlapEvent = nullptr;
    events->SlapHitEvent = nullptr;
    return;
  }
  events->EndSlapEvent = [this] { SetState(STATE::IDLE); };
  // onSlapHit is looked up when the hand lands, so the game may set or clear it after this
  // subscription.
  events->SlapHitEvent = [this] {
    if (onSlapHit) onSlapHit();
  };
}

void Girl::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  switch (state) {
    case STATE::IDLE:
      if (characterHandler) characterHandler->SetFace(FaceID::NORMAL);
      Trigger("idle");
      break;
    case STATE::SLAP:
      if (characterHandler) characterHandler->SetFace(FaceID::SAD);
      break;
    case STATE::LISTENING:
      // Listening changes only her face; no animation trigger is fired here.
      if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
      break;
    case STATE::WIN:
      Trigger("win");
      break;
  }
}

void Girl::Listen() {
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  // After a second good stop in a row she is listening already, so this does nothing, but the
  // sound above has still played.
  SetState(STATE::LISTENING);
}

void Girl::GetAngry() {
  SetState(STATE::SLAP);
  // Fired here and not in SetState, which returns early when she is still in SLAP; a new miss then
  // triggers the clip again.
  Trigger("slap");
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_MAD_1, SoundIDs::SFX_GIRL_NO);
}

void Girl::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

}  // namespace SOSGame

/*
 * Turns the game's calls into a voice, an animator trigger and, for a win or a loss, a face. Awake
 * looks up the character model on the animator's object; from then on the model decides which
 * voice is heard and receives the face. Each reaction checks its parts one by one, so a missing
 * animator or particle system drops only its own share.
 */
#include "minigames/HexDropGame/Partner.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"

namespace HexDropGame {

OSTRAK_REGISTER(Partner, "HexDropGame.Partner") {
  type.Base<GameItem>();
  type.Field("animator", &Partner::animator);
  type.Field("pHeart", &Partner::pHeart);
}

namespace {

// One of the takes from `from` to `to`, both included.
void PlayOneOf(SoundIDs from, SoundIDs to) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlayRandomSFX(from, to);
}

void Play(SoundIDs id) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(id);
}

}  // namespace

void Partner::Awake() {
  GameItem::Awake();
  if (animator) characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
}

// Without a model this is false, and the girl's sounds are used.
bool Partner::IsMale() const { return characterHandler && characterHandler->IsMaleCharacter; }

void Partner::TriggerWave() {
  if (IsMale())
    PlayOneOf(SoundIDs::SFX_MAN_WOO, SoundIDs::SFX_MAN_WOO_HOO);
  else
    PlayOneOf(SoundIDs::SFX_GIRL_HAPPY_OOH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  // The voice has been dealt with by now, so a partner without an animator can still be heard.
  if (!animator) return;
  // A tap while she is still waving starts the wave again.
  animator->ResetTrigger("wave");
  animator->SetTrigger("wave");
}

void Partner::TriggerWin() {
  if (pHeart) pHeart->Play(true);
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
  if (IsMale())
    Play(SoundIDs::SFX_MAN_HAPPY_1);
  else
    PlayOneOf(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_AH_2);
  if (animator) animator->SetTrigger("win");
}

void Partner::TriggerLose() {
  if (IsMale())
    PlayOneOf(SoundIDs::SFX_MAN_SAD_1, SoundIDs::SFX_MAN_SAD_2);
  else
    Play(SoundIDs::SFX_GIRL_NO);
  if (characterHandler) characterHandler->SetFace(FaceID::SAD);
  if (animator) animator->SetTrigger("lose");
}

}  // namespace HexDropGame

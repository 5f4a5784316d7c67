/*
 * Plays her side of the hand-over: LookAt only stores the wanted rotation, UpdateGame eases
 * display towards it frame by frame, and TriggerReceiveItem sets off her reaction.
 */
#include "minigames/RoadCrossGame/Girl.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "ui/HapticFeedback.h"

namespace RoadCrossGame {

OSTRAK_REGISTER(Girl, "RoadCrossGame.Girl") {
  type.Base<GameItem>();
  type.Field("display", &Girl::display);
  type.Field("animator", &Girl::animator);
  type.Field("characterHandler", &Girl::characterHandler);
  type.Field("pHeart", &Girl::pHeart);
}

void Girl::Awake() {
  // Starting from the model's own rotation keeps her still until LookAt is called.
  if (display) nextRotation = display->rotation();
}

void Girl::UpdateGame(float dt) {
  if (!display || display->rotation() == nextRotation) return;
  // At dt 0.02 this covers a fifth of the remaining turn, so the turn slows down as it nears its
  // end.
  display->SetRotation(engine::Mathf::Slerp(display->rotation(), nextRotation, dt * ROTATE_RATE));
}

void Girl::LookAt(const glm::vec3& target) {
  const glm::vec3 towards = target - transform().position();
  // A zero vector has no direction, so she keeps the rotation she had.
  if (glm::dot(towards, towards) > 0) nextRotation = engine::LookRotation(towards);
}

void Girl::TriggerReceiveItem(engine::SceneObject* item) {
  if (animator) animator->SetTrigger("receive");
  if (characterHandler) {
    characterHandler->AttachedToRightHand(item, false);
    characterHandler->SetFace(FaceID::HAPPY);
  }
  if (pHeart) pHeart->Play();
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

}  // namespace RoadCrossGame

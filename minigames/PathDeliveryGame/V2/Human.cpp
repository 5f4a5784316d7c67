#include "minigames/PathDeliveryGame/V2/Human.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/RandomSound.h"
#include "gameplay/VariantModel.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(Human, "PathDeliveryGame.V2.Human") {
  type.Base<GameItem>();
  type.Field("display", &Human::display);
  type.Field("animatorController", &Human::animatorController);
  type.Field("models", &Human::models);
}

void Human::BeginGame() {
  GameItem::BeginGame();
  // Begun twice (added twice), a person still wears one model.
  if (!model_) {
    model_ = SpawnVariantModel(models, display ? *display : transform(), animatorController, Game::TAG);
    if (model_) {
      animator = model_->GetComponentInChildren<engine::Animator>();
      animEventCatcher = model_->GetComponentInChildren<HumanAnimationCatcher>();
      characterHandler = model_->GetComponentInChildren<CharacterModel>();
    }
  }
  isInfected = false;
}

void Human::EndGame() {
  GameItem::EndGame();
  if (!isInfected && animator) animator->SetTrigger("win");
}

void Human::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (display && display->rotation() != nextRotation)
    display->SetRotation(engine::Mathf::Slerp(display->rotation(), nextRotation, dt * ROTATE_RATE));
}

void Human::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  if (state != STATE::INFECTING) return;
  isInfected = true;
  if (animator) animator->SetTrigger("receive");
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
  PlayOneOf({SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_AH_2, SoundIDs::SFX_GIRL_HAPPY_OOH_1,
             SoundIDs::SFX_GIRL_HAPPY_OOH_2, SoundIDs::SFX_GIRL_HAPPY_OOH_3, SoundIDs::SFX_GIRL_HAPPY_OOH_4});
  if (Game* owner = game.get()) owner->GenerateDeadFXAt(transform().position());
}

}  // namespace PathDeliveryGame::V2

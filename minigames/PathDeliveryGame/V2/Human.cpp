/*
 * Keeps a person turning toward nextRotation, which the sweetheart's BeginGame sets, and reacts to
 * the kiss. The sweetheart's hit test calls SetState with INFECTING, which sets isInfected, shows
 * the happy reaction and asks the game for the burst.
 */
#include "minigames/PathDeliveryGame/V2/Human.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/RandomSound.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(Human, "PathDeliveryGame.V2.Human") {
  type.Base<GameItem>();
  RegisterVariantPersonFields<Human>(type);
}

void Human::BeginGame() {
  GameItem::BeginGame();
  WearModel(transform(), Game::TAG);
  isInfected = false;
}

void Human::EndGame() {
  GameItem::EndGame();
  // Only people the kiss did not reach get this trigger; those won over keep the reaction they are
  // in.
  if (!isInfected && animator) animator->SetTrigger("win");
}

void Human::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (display && display->rotation() != nextRotation)
    display->SetRotation(engine::Mathf::Slerp(display->rotation(), nextRotation, dt * ROTATE_RATE));
}

void Human::SetState(STATE newState) {
  // A repeated INFECTING stops here, so the sound and the burst are not played twice.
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

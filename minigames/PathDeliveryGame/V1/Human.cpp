/*
 * Drives a person through a hand-over: GET_FLOWER puts a rose in the hand, the end of the
 * receiving clip moves on to GIVE_FLOWER, and the end of the giving clip passes the turn to the
 * partner and leads to FINISH. The steps between are taken by animation events, which BeginGame
 * connects and EndGame clears. The game's waitAnimCount is shared: a person adds one on receiving
 * and takes one off on finishing.
 */
#include "minigames/PathDeliveryGame/V1/Human.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/AliveCallback.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/FlatFacing.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/RandomSound.h"
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"
#include "minigames/PathDeliveryGame/V1/Game.h"
#include "minigames/PathDeliveryGame/V1/Rose.h"
#include "ui/HapticFeedback.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(Human, "PathDeliveryGame.V1.Human") {
  type.Base<GameItem>();
  RegisterVariantPersonFields<Human>(type);
  type.Field("roseTemplate", &Human::roseTemplate);
  type.Field("partner", &Human::partner);
}

void Human::BeginGame() {
  GameItem::BeginGame();
  WearModel(transform(), DrawCanvas::TAG);
  if (CharacterModel* look = characterHandler.get()) look->SetFace(FaceID::SAD);
  if (Human* other = partner.get()) Face(other->transform().position());
  hadFlower = false;
  Subscribe(true);
}

void Human::EndGame() {
  GameItem::EndGame();
  Subscribe(false);
}

void Human::Subscribe(bool subscribe) {
  HumanAnimationCatcher* events = animEventCatcher.get();
  if (!events) return;
  events->ReceivingEndEvent =
      subscribe ? WhileAlive(*this, [](Human& person) { person.SetState(STATE::GIVE_FLOWER); }) : nullptr;
  events->GiveItemEndEvent = subscribe ? WhileAlive(*this, [](Human& person) { person.OnGiveItemEnd(); }) : nullptr;
}

void Human::OnGiveItemEnd() {
  // The partner receives before this person finishes, so with one person under way the shared
  // count goes 1, 2, 1 and not through 0, which would call FinishCheck with the partner's clips
  // still to play.
  if (Human* other = partner.get(); other && !other->hadFlower) other->SetState(STATE::GET_FLOWER);
  SetState(STATE::FINISH);
}

void Human::SetState(STATE newState) {
  if (state == newState) return;
  state = newState;
  Game* owner = game.get();
  switch (state) {
    case STATE::GET_FLOWER: {
      hadFlower = true;
      if (animator) animator->SetTrigger("receive");
      PutRoseInHand(roseTemplate, characterHandler.get(), sceneObject());
      // Without a model male stays false, and the girl sounds are played.
      const bool male = characterHandler && characterHandler->IsMaleCharacter;
      if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
      if (male)
        PlayOneOf({SoundIDs::SFX_MAN_AHH_1, SoundIDs::SFX_MAN_HAPPY_1});
      else
        PlayOneOf({SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_AH_2, SoundIDs::SFX_GIRL_HAPPY_OOH_1,
                   SoundIDs::SFX_GIRL_HAPPY_OOH_2, SoundIDs::SFX_GIRL_HAPPY_OOH_3, SoundIDs::SFX_GIRL_HAPPY_OOH_4});
      if (owner) {
        owner->targetCount += 1;
        HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
        owner->waitAnimCount += 1;
      }
      break;
    }
    case STATE::GIVE_FLOWER: {
      const Human* other = partner.get();
      // When two people are each other's partner, the second to receive finds hadFlower set on the
      // first and finishes at once. The nested call gets past the guard at the top because state
      // is already GIVE_FLOWER.
      if (!other || other->hadFlower) {
        SetState(STATE::FINISH);
        break;
      }
      Face(other->transform().position());
      if (animator) animator->SetTrigger("give");
      break;
    }
    case STATE::FINISH:
      if (animator) animator->SetTrigger("finish");
      if (owner) {
        owner->waitAnimCount -= 1;
        if (owner->waitAnimCount <= 0) owner->FinishCheck();
      }
      break;
    case STATE::IDLE:
      break;
  }
}

void Human::Face(const glm::vec3& point) { TurnFlatToward(display ? *display : transform(), point); }

}  // namespace PathDeliveryGame::V1

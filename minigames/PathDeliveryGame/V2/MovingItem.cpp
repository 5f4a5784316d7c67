/*
 * Moves a bystander along its route and turns it smoothly toward nextRotation, switching between
 * the walk and idle clips as it starts and stops. TriggerHit, called when a kiss collides with it,
 * sets stopMoving and a new nextRotation; UpdateGame then only finishes the turn.
 */
#include "minigames/PathDeliveryGame/V2/MovingItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/MovingObject.h"
#include "gameplay/RandomSound.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(MovingItem, "PathDeliveryGame.V2.MovingItem") {
  type.Base<GameItem>();
  type.Field("movingObject", &MovingItem::movingObject);
  type.Field("Display", &MovingItem::Display);
  type.Field("animator", &MovingItem::animator);
  type.Field("ROTATE_RATE", &MovingItem::ROTATE_RATE);
}

void MovingItem::BeginGame() {
  GameItem::BeginGame();
  if (animator) characterHandler = animator->sceneObject().GetComponent<CharacterModel>();
  // Starting from the rotation it has in the scene keeps it from turning toward the identity
  // default before its first move.
  if (Display) nextRotation = Display->rotation();
}

void MovingItem::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!Display) return;
  if (!stopMoving && movingObject) {
    const glm::vec3 from = Display->position();
    const glm::vec3 next = movingObject->GetPosition(dt, from);
    if (next != from) {
      // Height is dropped, so the walker stays upright; a purely vertical move keeps the old
      // heading.
      const glm::vec3 move{next.x - from.x, 0, next.z - from.z};
      if (glm::length(move) > 1e-6f) nextRotation = engine::LookRotation(move);
      Display->SetPosition(next);
      // Triggers go out only when walking starts or stops, not on each frame.
      if (!isWalking && animator) animator->SetTrigger("walk");
      isWalking = true;
    } else if (isWalking) {
      if (animator) animator->SetTrigger("idle");
      isWalking = false;
    }
  }
  // Kept outside the movement block, so the turn set by TriggerHit is still carried out once
  // stopMoving is set.
  if (Display->rotation() != nextRotation)
    Display->SetRotation(engine::Mathf::Slerp(Display->rotation(), nextRotation, ROTATE_RATE * dt));
}

void MovingItem::TriggerHit(const glm::vec3& position) {
  if (animator) animator->SetTrigger("kissed");
  PlayOneOf({SoundIDs::SFX_THIEF_LAUGH_1, SoundIDs::SFX_THIEF_LAUGH_2});
  stopMoving = true;
  if (Display) {
    const glm::vec3 toward{position.x - Display->position().x, 0, position.z - Display->position().z};
    if (glm::length(toward) > 1e-5f) nextRotation = engine::LookRotation(toward);
  }
  // With the default of 10, the share of the remaining turn covered at dt 0.02 goes from 0.2 to
  // 0.4.
  ROTATE_RATE *= 2;
  if (characterHandler) characterHandler->SetFace(FaceID::HAPPY);
  if (Game* owner = game.get()) owner->GenerateDeadFXAt(Display ? Display->position() : transform().position());
}

}  // namespace PathDeliveryGame::V2

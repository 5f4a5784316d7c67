/*
 * Contact with a DOCTOR character that is not falling, deleted or attacking kills that character,
 * then moves this one to ATTACK, which deletes and hides it and asks the game to unlock the pins.
 */
#include "minigames/PinPullGame/VirusCloud.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PinPullGame/Game.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(VirusCloud, "PinPullGame.V2.VirusCloud") { type.Base<Character>(); }

void VirusCloud::SetState(STATE newState) {
  if (newState == state) return;
  // The first state ever set is stored as its own predecessor, so lastState does not become NONE
  // here.
  lastState = state == STATE::NONE ? newState : state;
  state = newState;
  if (state != STATE::ATTACK) return;
  Delete();
  sceneObject().SetActive(false);
  if (Game* owner = game.get()) owner->TriggerUnlockedPins();
}

void VirusCloud::TriggerHitOtherCharacter(Character& other) {
  if (other.GetRole() != ROLE::DOCTOR || other.IsFalling() || other.IsDeleted() || other.IsAttacking()) return;
  other.TriggerDead();
  SetState(STATE::ATTACK);
}

}  // namespace PinPullGame::V2

#pragma once
// The angry father: stands guard (or paces) and takes out a thief who touches him, then leaves,
// which frees the pins the thief had locked.
#include "minigames/PinPullGame/Character.h"

namespace PinPullGame::V2 {

class VirusCloud final : public Character {
  OSTRAK_OBJECT(VirusCloud)

 public:
  ROLE GetRole() const override { return ROLE::ANGRY_DAD; }
  // His controller plays on its own: states are only kept.
  void SetState(STATE newState) override;
  void TriggerHitOtherCharacter(Character& other) override;
  // He does not look around.
  void ForceRayCastBothSide() override {}
};

}  // namespace PinPullGame::V2

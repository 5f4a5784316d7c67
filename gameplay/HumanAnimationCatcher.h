#pragma once
// Animation events of the human models: hand-overs, slaps, writing, infection.
#include "gameplay/AnimationCatcher.h"

class HumanAnimationCatcher final : public AnimationCatcher {
  OSTRAK_OBJECT(HumanAnimationCatcher)

 public:
  Callback InfectedStandUpEvent;
  Callback AttackHitEvent;
  Callback GiveItemEndEvent;
  Callback ReceivingEndEvent;
  Callback StartSlapEvent;
  Callback SlapHitEvent;
  Callback EndSlapEvent;
  Callback WriteEndEvent;
  // Declared for symmetry with the other characters; no human clip throws.
  Callback ThrowEvent;

  void OnInfectedStandUpEvent() { Raise(InfectedStandUpEvent); }
  // Human death clips carry the event, but nothing waits on a human's death.
  void OnDeadEndEvent() {}
  void OnAttackHitEvent() { Raise(AttackHitEvent); }
  void OnGiveItemEndEvent() { Raise(GiveItemEndEvent); }
  void OnReceiveItemEndEvent() { Raise(ReceivingEndEvent); }
  void OnStartSlapping() { Raise(StartSlapEvent); }
  void OnSlappingHit() { Raise(SlapHitEvent); }
  void OnEndSlapping() { Raise(EndSlapEvent); }
  void OnWriteEndEvent() { Raise(WriteEndEvent); }
};

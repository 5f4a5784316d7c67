#pragma once
// Animation events of the zombie models and of the characters that share their clips.
#include "gameplay/AnimationCatcher.h"

class ZombieAnimationCatcher final : public AnimationCatcher {
  OSTRAK_OBJECT(ZombieAnimationCatcher)

 public:
  Callback ThrowEvent;
  Callback AttackHitEvent;
  Callback DeadEndEvent;
  Callback GiveItemEndEvent;

  void OnThrowEvent() { Raise(ThrowEvent); }
  void OnAttackHitEvent() { Raise(AttackHitEvent); }
  void OnDeadEndEvent() { Raise(DeadEndEvent); }
  void OnGiveItemEndEvent() { Raise(GiveItemEndEvent); }
};

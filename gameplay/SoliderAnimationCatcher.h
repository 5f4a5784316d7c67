#pragma once
// Animation events of the soldier and thief models: throws, deaths, catches.
#include "gameplay/AnimationCatcher.h"

class SoliderAnimationCatcher final : public AnimationCatcher {
  OSTRAK_OBJECT(SoliderAnimationCatcher)

 public:
  Callback DeadEndEvent;
  Callback ThrowEvent;
  Callback CatchedEvent;

  void OnDeadEndEvent() { Raise(DeadEndEvent); }
  void OnThrowEvent() { Raise(ThrowEvent); }
  void OnCatchedEvent() { Raise(CatchedEvent); }
};

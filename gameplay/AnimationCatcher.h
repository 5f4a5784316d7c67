#pragma once
// Base of the receivers that sit next to a character's animation controller: the clips call their
// methods by name at marked frames, and each method calls the matching callback when one is set.
// Mini-game characters assign the callbacks. The events every kind of character has live here.
#include <functional>

#include "engine/core/Component.h"

class AnimationCatcher : public engine::Component {
  OSTRAK_OBJECT(AnimationCatcher)

 public:
  using Callback = std::function<void()>;

  Callback WinEndEvent;
  Callback LoseEndEvent;
  Callback SpittingEvent;

  void OnWinEndEvent() { Raise(WinEndEvent); }
  void OnLoseEndEvent() { Raise(LoseEndEvent); }
  void OnSpittingEvent() { Raise(SpittingEvent); }

 protected:
  AnimationCatcher() = default;
  // A copy runs, so a callback may replace itself.
  static void Raise(const Callback& callback) {
    if (Callback run = callback) run();
  }
};

#pragma once
// Animation events come from clips that can play on after the item listening to them is gone, so
// the callback an item hands an animation catcher reaches the item only while it lives.
#include <functional>

#include "engine/core/Object.h"

template <class Owner, class Action>
std::function<void()> WhileAlive(Owner& owner, Action action) {
  return [self = engine::Ref<Owner>(&owner), action] {
    if (Owner* alive = self.get()) action(*alive);
  };
}

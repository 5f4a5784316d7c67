#pragma once
// The root of every game item: a component on a scene object that takes part in a level (a
// character, a pin, a car, a bullet). GameItem<P, C> adds the link to its game.
#include "engine/core/Component.h"

namespace BaseGame {

class BaseGameItem : public engine::Component {
  OSTRAK_OBJECT(BaseGameItem)

 protected:
  BaseGameItem() = default;
};

}  // namespace BaseGame

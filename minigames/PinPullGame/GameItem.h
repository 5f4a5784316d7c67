#pragma once
// Everything that takes part in a pin-pulling level (characters, pins, the thrown bullet) is a
// GameItem of the level's Game.
#include "core/GameItem.h"

namespace PinPullGame::V2 {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace PinPullGame::V2

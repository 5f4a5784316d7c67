#pragma once
// Everything that takes part in a candy pull level (boxes, candies, sticks, bombs and the rail
// pieces) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace PullGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace PullGame

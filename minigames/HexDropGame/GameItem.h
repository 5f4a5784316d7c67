#pragma once
// Everything that takes part in a hexagon drop level (the blocks, the hexagon and the partner who
// watches it) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace HexDropGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace HexDropGame

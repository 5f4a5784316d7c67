#pragma once
// Everything that takes part in a draw escape level (the guy, the drawing tip and the saws) is a
// GameItem of the level's Game.
#include "core/GameItem.h"

namespace DrawEscapseGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace DrawEscapseGame

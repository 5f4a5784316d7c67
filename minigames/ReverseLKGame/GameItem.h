#pragma once
// Everything that takes part in a reverse line knight level (the soldier, the portals, the zombies
// and the bullet) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace ReverseLKGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace ReverseLKGame

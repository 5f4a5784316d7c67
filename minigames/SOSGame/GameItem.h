#pragma once
// Everything that takes part in a serenade level (the gauge, the love bar, the guy and the girl) is
// a GameItem of the level's Game.
#include "core/GameItem.h"

namespace SOSGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace SOSGame

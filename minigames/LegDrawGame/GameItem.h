#pragma once
// The climber and his spinning legs are the GameItems of a leg-drawing level's Game.
#include "core/GameItem.h"

namespace LegDrawGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace LegDrawGame

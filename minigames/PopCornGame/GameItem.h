#pragma once
// The marker lines and the popped pieces of a popcorn level are GameItems of the level's Game.
#include "core/GameItem.h"

namespace PopCornGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace PopCornGame

#pragma once
// What takes part in a stencil level beside the game: the canvas, the stencil card and the brush.
#include "core/GameItem.h"

namespace StencilGame {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace StencilGame

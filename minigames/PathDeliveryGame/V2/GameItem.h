#pragma once
// Everything that takes part in a blown-kiss level (the sweethearts, the people they woo, the
// bystanders and the ground canvas) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace PathDeliveryGame::V2 {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace PathDeliveryGame::V2

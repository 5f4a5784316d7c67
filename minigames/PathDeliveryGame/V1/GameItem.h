#pragma once
// Everything that takes part in a rose delivery level (couriers, people, guards, moving obstacles,
// the ground canvas and the guards' bullets) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace PathDeliveryGame::V1 {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace PathDeliveryGame::V1

#pragma once
// Everything that takes part in a road-crossing level: the guy, the girl, the lanes and the cars.
#include "core/GameItem.h"

namespace RoadCrossGame {

class Game;

class GameItem : public ::BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace RoadCrossGame

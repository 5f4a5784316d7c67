#pragma once
// Everything that takes part in a song-writing level (the two characters, the notes, their
// spawner and the trigger zone) is a GameItem of the level's Game.
#include "core/GameItem.h"

namespace WriteSong {

class Game;

class GameItem : public BaseGame::GameItem<Game, GameItem> {
  OSTRAK_OBJECT(GameItem)

 protected:
  GameItem() = default;
};

}  // namespace WriteSong

/*
 * Registers the type that the level's items name as their own base.
 */
#include "minigames/HexDropGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/HexDropGame/Game.h"

namespace HexDropGame {

OSTRAK_REGISTER(GameItem, "HexDropGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace HexDropGame

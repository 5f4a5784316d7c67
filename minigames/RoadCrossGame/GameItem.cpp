/*
 * Registers the common base of the level's items on top of the core item type.
 */
#include "minigames/RoadCrossGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/RoadCrossGame/Game.h"

namespace RoadCrossGame {

OSTRAK_REGISTER(GameItem, "RoadCrossGame.GameItem") { type.Base<::BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace RoadCrossGame

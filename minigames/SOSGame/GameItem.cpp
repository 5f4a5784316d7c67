/*
 * Registers the shared base of the level's items, adding no fields.
 */
#include "minigames/SOSGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/SOSGame/Game.h"

namespace SOSGame {

OSTRAK_REGISTER(GameItem, "SOSGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace SOSGame

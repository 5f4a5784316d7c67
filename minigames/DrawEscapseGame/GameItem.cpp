/*
 * Registers the common base of the level's items, so derived types can name it.
 */
#include "minigames/DrawEscapseGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/DrawEscapseGame/Game.h"

namespace DrawEscapseGame {

OSTRAK_REGISTER(GameItem, "DrawEscapseGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace DrawEscapseGame

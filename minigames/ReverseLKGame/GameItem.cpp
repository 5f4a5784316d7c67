/*
 * Registers the common item type that the level's concrete items name as their base.
 */
#include "minigames/ReverseLKGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/ReverseLKGame/Game.h"

namespace ReverseLKGame {

OSTRAK_REGISTER(GameItem, "ReverseLKGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace ReverseLKGame

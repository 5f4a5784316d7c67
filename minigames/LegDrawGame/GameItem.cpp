/*
 * Registers the leg-drawing item type under its string name, on its templated shared base.
 */
#include "minigames/LegDrawGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/LegDrawGame/Game.h"

namespace LegDrawGame {

OSTRAK_REGISTER(GameItem, "LegDrawGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace LegDrawGame

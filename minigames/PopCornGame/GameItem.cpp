/*
 * Registers the popcorn level's GameItem under its type name, with the generic item as base.
 */
#include "minigames/PopCornGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/PopCornGame/Game.h"

namespace PopCornGame {

OSTRAK_REGISTER(GameItem, "PopCornGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace PopCornGame

/*
 * Registers the level's item base under its type name, so that subclasses can declare it as
 * theirs.
 */
#include "minigames/PathDeliveryGame/V2/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(GameItem, "PathDeliveryGame.V2.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace PathDeliveryGame::V2

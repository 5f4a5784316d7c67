/*
 * Registers the delivery item type under its string name, on the templated base tied to Game.
 */
#include "minigames/PathDeliveryGame/V1/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(GameItem, "PathDeliveryGame.V1.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace PathDeliveryGame::V1

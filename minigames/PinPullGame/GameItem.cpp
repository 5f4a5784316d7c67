/*
 * Registers GameItem under its engine base, so that Character and Pin can build on it.
 */
#include "minigames/PinPullGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/PinPullGame/Game.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(GameItem, "PinPullGame.V2.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace PinPullGame::V2

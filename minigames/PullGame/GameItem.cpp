/*
 * Registers the level's item type over the shared BaseGame item, without fields.
 */
#include "minigames/PullGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/PullGame/Game.h"

namespace PullGame {

OSTRAK_REGISTER(GameItem, "PullGame.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace PullGame

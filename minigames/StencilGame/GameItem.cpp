/*
 * Registers the level's item type with the engine, under the shared game-item base.
 */
#include "minigames/StencilGame/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/StencilGame/Game.h"

OSTRAK_REGISTER(StencilGame::GameItem, "StencilGame.GameItem") {
  type.Base<BaseGame::GameItem<StencilGame::Game, StencilGame::GameItem>>();
}

/*
 * Registers the song level's GameItem with its base type and no fields.
 */
#include "minigames/WriteSong/GameItem.h"

#include "engine/core/TypeRegistration.h"
#include "minigames/WriteSong/Game.h"

namespace WriteSong {

OSTRAK_REGISTER(GameItem, "WriteSong.GameItem") { type.Base<BaseGame::GameItem<Game, GameItem>>(); }

}  // namespace WriteSong

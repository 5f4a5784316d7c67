/*
 * Compares a piece's height with LOSE_HEIGHT on each game update and reports a fall below it to
 * the Game, whose OnSetLose does nothing once the level is won.
 */
#include "minigames/PopCornGame/PopCornItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PopCornGame/Game.h"

namespace PopCornGame {

OSTRAK_REGISTER(PopCornItem, "PopCornGame.PopCornItem") {
  type.Base<GameItem>();
  type.Field("objName", &PopCornItem::objName);
}

void PopCornItem::UpdateGame(float dt) {
  Game* owner = game.get();
  if (!owner) return;
  GameItem::UpdateGame(dt);
  if (transform().position().y < LOSE_HEIGHT) owner->OnSetLose();
}

}  // namespace PopCornGame

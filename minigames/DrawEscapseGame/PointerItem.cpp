/*
 * Tells the Game when the drawing tip enters or leaves level geometry, which cuts the stroke or
 * lets a new one begin. Other layers are ignored, so lines already drawn on the brush layer do not
 * stop the finger.
 */
#include "minigames/DrawEscapseGame/PointerItem.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Collider2D.h"
#include "minigames/DrawEscapseGame/Character.h"
#include "minigames/DrawEscapseGame/Game.h"

namespace DrawEscapseGame {

OSTRAK_REGISTER(PointerItem, "DrawEscapseGame.PointerItem") { type.Base<GameItem>(); }

void PointerItem::BeginGame() {
  GameItem::BeginGame();
  colliderLayer = engine::Layers::NameToLayer(Character::COLLIDER_LAYER);
}

bool PointerItem::IsObstacle(const engine::physics2d::Collider2D& other) const {
  // A negative index stands for no layer, and then nothing counts as an obstacle.
  return colliderLayer >= 0 && other.sceneObject().layer() == colliderLayer;
}

void PointerItem::OnTriggerEnter2D(engine::physics2d::Collider2D& other) {
  if (Game* owner = game.get(); owner && IsObstacle(other)) owner->OnPointerEnterObstacle();
}

void PointerItem::OnTriggerExit2D(engine::physics2d::Collider2D& other) {
  if (Game* owner = game.get(); owner && IsObstacle(other)) owner->OnPointerExitObstacle();
}

}  // namespace DrawEscapseGame

/*
 * Keeps the names of the pieces inside the band and tells the Game only when the line changes
 * between empty and occupied. The first name in asks for a check of all lines, and the last one
 * out cancels a running check.
 */
#include "minigames/PopCornGame/LineItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/PopCornGame/Game.h"

namespace PopCornGame {

OSTRAK_REGISTER(LineItem, "PopCornGame.LineItem") {
  type.Base<GameItem>();
  type.Field("render", &LineItem::render);
  type.Field("activeColor", &LineItem::activeColor);
  type.Field("inActiveColor", &LineItem::inActiveColor);
}

void LineItem::OnTriggerEnter(engine::physics::Collider& other) {
  const std::string& name = other.sceneObject().name();
  if (std::find(listName.begin(), listName.end(), name) != listName.end()) return;
  ShowColor(activeColor);
  listName.push_back(name);
  // The name must already be listed here, because the Game asks GetCorrect of this line too. A
  // second piece makes the size 2 and asks for nothing.
  if (listName.size() == 1)
    if (Game* owner = game.get()) owner->OnCheckCorrect();
}

void LineItem::OnTriggerExit(engine::physics::Collider& other) {
  if (listName.empty()) return;
  const auto it = std::find(listName.begin(), listName.end(), other.sceneObject().name());
  if (it != listName.end()) listName.erase(it);
  if (!listName.empty()) return;
  ShowColor(inActiveColor);
  if (Game* owner = game.get()) owner->SetCancel();
}

void LineItem::ShowColor(const engine::Color& color) {
  if (engine::Material* material = render ? render->material() : nullptr) material->SetColor("_Color", color);
}

}  // namespace PopCornGame

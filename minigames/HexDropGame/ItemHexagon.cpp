/*
 * Sorts what the hexagon hits into loss, landing or neither, and passes the first two on to the
 * game.
 */
#include "minigames/HexDropGame/ItemHexagon.h"

#include <string>

#include "engine/core/AsciiCase.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collision.h"
#include "minigames/HexDropGame/Game.h"
#include "ui/HapticFeedback.h"

namespace HexDropGame {

OSTRAK_REGISTER(ItemHexagon, "HexDropGame.ItemHexagon") { type.Base<GameItem>(); }

void ItemHexagon::BeginGame() {
  GameItem::BeginGame();
  deadLayer = engine::Layers::NameToLayer(DEAD_LAYER_NAME);
}

void ItemHexagon::OnCollisionEnter(const engine::physics::Collision& collision) {
  const engine::SceneObject* other = collision.sceneObject;
  if (!other) return;
  // The layer is asked before the name, so a dead-zone object loses even if its name holds "win".
  if (other->layer() == deadLayer) {
    if (Game* owner = game.get()) owner->TriggerLose();
  } else if (engine::AsciiLower(other->name()).find(TARGET_NAME) != std::string::npos) {
    // Later target contacts stop here, before the haptic pulse below.
    if (startCount) return;
    startCount = true;
    if (Game* owner = game.get()) owner->OnStartCount();
  }
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

}  // namespace HexDropGame

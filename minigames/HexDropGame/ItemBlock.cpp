#include "minigames/HexDropGame/ItemBlock.h"

#include "audio/SoundSystem.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/HexDropGame/Game.h"

namespace HexDropGame {

OSTRAK_REGISTER(ItemBlock, "HexDropGame.ItemBlock") {
  type.Base<GameItem>();
  type.Field("listColor", &ItemBlock::listColor);
  type.Field("objExplode", &ItemBlock::objExplode);
  type.Method("OnClickMe", &ItemBlock::OnClickMe);
}

void ItemBlock::SetCOLORID(std::int32_t value) {
  const auto count = static_cast<std::int32_t>(listColor.size());
  // The remainder keeps the sign of the value: a negative one names no colour and leaves the block as it is.
  colorID = count > 0 ? value % count : value;
  if (colorID >= 0 && colorID < count)
    if (auto* renderer = sceneObject().GetComponent<engine::Renderer>())
      if (engine::Material* material = renderer->material())
        material->SetColor(listColor[static_cast<size_t>(colorID)]);
  isSetup = true;
}

void ItemBlock::OnClickMe() {
  // A block answers one tap, and only while its game runs with the stack set up: a second tap before
  // the game discards it, a tap on a stack still waiting for its bodies or one after the level is
  // over changes nothing (a block blown away then would burst but stay, as the game no longer runs).
  if (!game || HasEnd() || isTapMe || !isSetup) return;
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3);
  if (objExplode) {
    engine::SceneObject* burst = engine::Instantiate(*objExplode, transform().position(), glm::quat(1, 0, 0, 0));
    engine::Destroy(burst, EXPLODE_LIFETIME);
  }
  isTapMe = true;
  Delete();
}

}  // namespace HexDropGame

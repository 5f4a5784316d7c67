/*
 * Registers the ground canvas type. Its fields come from the shared RegisterGroundCanvasFields
 * helper, so this class adds none of its own here.
 */
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace PathDeliveryGame::V1 {

OSTRAK_REGISTER(DrawCanvas, "PathDeliveryGame.V1.DrawCanvas") {
  type.Base<GameItem>();
  RegisterGroundCanvasFields<DrawCanvas>(type);
}

}  // namespace PathDeliveryGame::V1

/*
 * Registers the canvas under its type name with the fields the shared ground canvas lists; apart
 * from its log tag, its behaviour is inherited.
 */
#include "minigames/PathDeliveryGame/V2/DrawCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(DrawCanvas, "PathDeliveryGame.V2.DrawCanvas") {
  type.Base<GameItem>();
  RegisterGroundCanvasFields<DrawCanvas>(type);
}

}  // namespace PathDeliveryGame::V2

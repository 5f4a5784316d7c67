#include "minigames/PathDeliveryGame/V2/DrawCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "minigames/PathDeliveryGame/V2/Game.h"
#include "sdk/Logger.h"

namespace PathDeliveryGame::V2 {

OSTRAK_REGISTER(DrawCanvas, "PathDeliveryGame.V2.DrawCanvas") {
  type.Base<GameItem>();
  type.Field("canvasCamera", &DrawCanvas::canvasCamera);
  type.Field("brushObj", &DrawCanvas::brushObj);
  type.Field("maxBrushDistance", &DrawCanvas::maxBrushDistance);
  type.Field("drawCanvasRenderer", &DrawCanvas::drawCanvasRenderer);
  type.Field("clearTexture", &DrawCanvas::clearTexture);
}

namespace {

constexpr const char* LOG_TAG = "[PathKiss]";

}  // namespace

void DrawCanvas::Awake() {
  if (const engine::Status prepared =
          canvas.Prepare(brushObj.get(), canvasCamera, drawCanvasRenderer.get(), clearTexture);
      !prepared)
    Ostrak::Logger::Error("The ground canvas cannot paint: " + prepared.error(), LOG_TAG, &sceneObject());
}

void DrawCanvas::BeginGame() {
  GameItem::BeginGame();
  canvas.Begin();
}

void DrawCanvas::EndGame() {
  GameItem::EndGame();
  canvas.End();
}

}  // namespace PathDeliveryGame::V2

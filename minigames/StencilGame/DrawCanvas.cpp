/*
 * Takes one stencil layer from blank to finished and measures how much of it is painted. BeginDraw
 * loads the stencil into the coverage map of brushCanvas, Draw adds strokes to it,
 * HasFinishedDrawing compares the bit counts and EndDraw puts the drawing layer away.
 * AddBackgroundLayer works apart from these and leaves a lasting copy of a layer under
 * backgroundLayerRoot. Awake prepares brushCanvas and fetches the material, so it has to run
 * before a layer is begun.
 */
#include "minigames/StencilGame/DrawCanvas.h"

#include <string>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/TileBitmap.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(StencilGame::DrawCanvas, "StencilGame.DrawCanvas") {
  type.Base<StencilGame::GameItem>();
  type.Field("maxBrushDistance", &StencilGame::DrawCanvas::maxBrushDistance);
  type.Field("backgroundLayerRoot", &StencilGame::DrawCanvas::backgroundLayerRoot);
  type.Field("finishedLayerTemplate", &StencilGame::DrawCanvas::finishedLayerTemplate);
  type.Field("brushObject", &StencilGame::DrawCanvas::brushObject);
  type.Field("canvasCamera", &StencilGame::DrawCanvas::canvasCamera);
  type.Field("drawingLayer", &StencilGame::DrawCanvas::drawingLayer);
  type.Field("drawCanvasRenderer", &StencilGame::DrawCanvas::drawCanvasRenderer);
}

namespace StencilGame {

namespace {

constexpr const char* kDrawCanvasTag = "[StencilGame]";

}  // namespace

void DrawCanvas::Awake() {
  // A failed Prepare is logged and Awake carries on. The brush size is judged only after a
  // successful Prepare, and an unsuitable size is just a warning.
  if (const engine::Status prepared = brushCanvas.Prepare(brushObject.get(), canvasCamera); !prepared)
    Ostrak::Logger::Error("The stencil canvas cannot paint: " + prepared.error(), kDrawCanvasTag, &sceneObject());
  else if (brushCanvas.brushCol % 2 != 0 || brushCanvas.brushRow % 2 != 0 || brushCanvas.brushCol <= TileBitmap::TILE ||
           brushCanvas.brushRow <= TileBitmap::TILE)
    Ostrak::Logger::Warning("The stencil brush should be of even size above 8 pixels; its edge counts roughly",
                            kDrawCanvasTag, &sceneObject());
  canvasMaskBitCount = 0;
  if (drawCanvasRenderer)
    drawCanvasMaterial = drawCanvasRenderer->material();
  else
    Ostrak::Logger::Error("The stencil canvas has no renderer to show the painting", kDrawCanvasTag, &sceneObject());
}

void DrawCanvas::BeginDraw(const engine::Color& color, const std::shared_ptr<engine::Texture2D>& maskTexture,
                           const std::vector<uint64_t>& maskWords) {
  // With Nothing the camera keeps what earlier frames stamped, so strokes build up; SolidColor in
  // EndDraw lets it wipe them between layers.
  if (canvasCamera) canvasCamera->SetClearFlags(engine::CameraClearFlags::Nothing);
  if (drawCanvasMaterial) {
    drawCanvasMaterial->SetTexture("_MaskTex", maskTexture);
    drawCanvasMaterial->SetColor("_PaintColor", color);
  }
  // Works on a copy because the tiles are inverted below, while the caller keeps its own words.
  std::vector<uint64_t> closed(maskWords);
  if (maskWords.size() != brushCanvas.canvasMap.size()) {
    Ostrak::Logger::Error("A stencil is not of the canvas's size (" + std::to_string(brushCanvas.canvasCol) + " x " +
                              std::to_string(brushCanvas.canvasRow) + "); it is counted as the canvas shows it",
                          kDrawCanvasTag, &sceneObject());
    // Recounts the open pixels at the canvas's size. Without a texture the words stay zero after
    // the resize, so the inversion closes the whole canvas and the layer counts as finished.
    closed = maskTexture ? TileBitmap::OpenPixels(*maskTexture, brushCanvas.canvasCol, brushCanvas.canvasRow)
                         : std::vector<uint64_t>{};
    closed.resize(brushCanvas.canvasMap.size(), 0);
  }
  // A set bit means open in the stencil but painted in the coverage map. A tile of 0x0F has 4 open
  // pixels; inverted, its other 60 start as painted.
  for (uint64_t& tile : closed) tile = ~tile;
  brushCanvas.ResetCoverage(closed);
  // The starting count has to be taken before any stroke, since HasFinishedDrawing subtracts it
  // from both the total and the painted count.
  canvasMaskBitCount = brushCanvas.canvasBitCount;
  if (drawingLayer) drawingLayer->SetActive(true);
}

bool DrawCanvas::HasFinishedDrawing() const {
  // With 10000 pixels of which 6000 are closed, 4000 are open. A count of 9800 means 3800 painted,
  // and 3800 / 4000 = 0.95 is just enough.
  const int open = brushCanvas.canvasBitTotal - canvasMaskBitCount;
  // Also keeps the division below from dividing by zero.
  if (open <= 0) return true;
  const int painted = brushCanvas.canvasBitCount - canvasMaskBitCount;
  return static_cast<double>(painted) / static_cast<double>(open) >= FILL_SUCCESS_RATIO;
}

void DrawCanvas::EndDraw() {
  if (canvasCamera) canvasCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  if (drawCanvasMaterial) drawCanvasMaterial->SetTexture("_MaskTex", nullptr);
  if (drawingLayer) drawingLayer->SetActive(false);
}

void DrawCanvas::AddBackgroundLayer(const std::shared_ptr<engine::Texture2D>& mask, const engine::Color& color) {
  if (!finishedLayerTemplate || !backgroundLayerRoot) {
    Ostrak::Logger::Error("The stencil canvas has no finished-layer template or root", kDrawCanvasTag, &sceneObject());
    return;
  }
  // Counted before the new layer joins the root. With two layers there, the third gets the
  // transparent queue plus 2 and is drawn after them.
  const int below = backgroundLayerRoot->childCount();
  engine::SceneObject* layer = engine::Instantiate(*finishedLayerTemplate, backgroundLayerRoot.get());
  auto* renderer = layer ? layer->GetComponentInChildren<engine::Renderer>(true) : nullptr;
  if (!renderer) {
    Ostrak::Logger::Error("The finished-layer template has no renderer", kDrawCanvasTag, &sceneObject());
    return;
  }
  engine::Material* material = renderer->material();
  material->SetRenderQueue(engine::Shader::kTransparentQueue + below);
  material->SetTexture("_MaskTex", mask);
  material->SetColor("_PaintColor", color);
}

void DrawCanvas::Draw(const glm::vec3& from, const glm::vec3& to) {
  const engine::Transform& canvas = transform();
  const float size = brushCanvas.canvasSize;
  // World points become local to the canvas, lose their z and are scaled by canvasSize: a local x
  // of 0.25 on a canvas of size 4 becomes 1.
  brushCanvas.Stroke(glm::vec2(canvas.InverseTransformPoint(from)) * size,
                     glm::vec2(canvas.InverseTransformPoint(to)) * size, maxBrushDistance);
}

}  // namespace StencilGame

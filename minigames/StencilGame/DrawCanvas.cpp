/*
 * Paints stencil layers and measures how much of each is filled. Awake reads the sizes of brush
 * and canvas and must have run before BeginDraw, which loads a layer's closed pixels into
 * canvasMap. Draw then splits a stroke into stamps, and DrawMesh sends each snapped stamp two
 * ways: QueueStamp renders it and StampCoverage counts it. HasFinishedDrawing reads only the
 * counters, so it can be asked every frame.
 */
#include "minigames/StencilGame/DrawCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "minigames/StencilGame/TileBitmap.h"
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

constexpr const char* TAG = "[StencilGame]";

// Floor division, also for stamps hanging off the left or bottom edge.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

void DrawCanvas::Awake() {
  // The sizes are 0 after a failure, which DrawMesh tests before it stamps. A failed canvas also
  // has an empty map, so it has no open pixels and HasFinishedDrawing answers true.
  if (!PrepareBrush()) brushRow = brushCol = 0;
  if (!PrepareCanvas()) canvasRow = canvasCol = canvasGroupRow = canvasGroupCol = 0;
  canvasMap.assign(static_cast<size_t>(canvasGroupRow) * static_cast<size_t>(canvasGroupCol), 0);
  canvasBitCountCache.assign(canvasMap.size(), 0);
  canvasBitTotal = static_cast<int>(canvasMap.size()) * 64;
  canvasBitCount = canvasMaskBitCount = 0;
  if (brushRow > 0 && canvasRow > 0) {
    // For a 512 pixel high canvas and a 64 pixel high brush this is 8. The orthographic size is
    // half the visible height, so 4 makes the camera show 8 units and one brush height is one
    // unit. A canvasRow above 0 also proves that the camera exists.
    canvasSize = static_cast<float>(canvasRow) / static_cast<float>(brushRow);
    canvasCamera->SetOrthographicSize(canvasSize * 0.5f);
    brushTextureSize = {static_cast<float>(brushCol) / static_cast<float>(canvasCol),
                        static_cast<float>(brushRow) / static_cast<float>(canvasRow)};
  }
  if (drawCanvasRenderer)
    drawCanvasMaterial = drawCanvasRenderer->material();
  else
    Ostrak::Logger::Error("The stencil canvas has no renderer to show the painting", TAG, &sceneObject());
}

bool DrawCanvas::PrepareBrush() {
  if (!brushObject) {
    Ostrak::Logger::Error("The stencil canvas has no brush object", TAG, &sceneObject());
    return false;
  }
  const auto* filter = brushObject->GetComponent<engine::MeshFilter>();
  auto* renderer = brushObject->GetComponent<engine::Renderer>();
  brushMesh = filter ? filter->sharedMesh() : nullptr;
  brushMaterial = renderer ? renderer->sharedMaterial() : nullptr;
  brushLayer = brushObject->layer();
  const auto texture =
      brushMaterial ? std::dynamic_pointer_cast<engine::Texture2D>(brushMaterial->mainTexture()) : nullptr;
  if (!brushMesh || !texture || texture->width() <= 0 || texture->height() <= 0) {
    Ostrak::Logger::Error("The stencil brush needs a mesh and a material with a readable brush picture", TAG,
                          &sceneObject());
    return false;
  }
  brushCol = texture->width();
  brushRow = texture->height();
  // This only warns. StampCoverage halves the size in whole numbers, so a 65 pixel wide brush is
  // counted from 32 pixels left of its centre, while it is drawn from 32.5.
  if (brushCol % 2 != 0 || brushRow % 2 != 0 || brushCol <= TileBitmap::TILE || brushRow <= TileBitmap::TILE)
    Ostrak::Logger::Warning("The stencil brush should be of even size above 8 pixels; its edge counts roughly", TAG,
                            &sceneObject());
  brushMap = TileBitmap::BrushWindows(*texture);
  return true;
}

bool DrawCanvas::PrepareCanvas() {
  const engine::RenderTexture* target = canvasCamera ? canvasCamera->targetTexture().get() : nullptr;
  if (!target) {
    Ostrak::Logger::Error("The stencil canvas needs a camera drawing into a render texture", TAG, &sceneObject());
    return false;
  }
  canvasCol = target->width();
  canvasRow = target->height();
  // Pixels beyond the last whole tile are not counted: a width of 260 gives 32 tiles, which leaves
  // 4 columns out.
  canvasGroupCol = canvasCol / TileBitmap::TILE;
  canvasGroupRow = canvasRow / TileBitmap::TILE;
  return true;
}

void DrawCanvas::BeginDraw(const engine::Color& color, const std::shared_ptr<engine::Texture2D>& maskTexture,
                           const std::vector<uint64_t>& maskWords) {
  if (canvasCamera) canvasCamera->SetClearFlags(engine::CameraClearFlags::Nothing);
  if (drawCanvasMaterial) {
    drawCanvasMaterial->SetTexture("_MaskTex", maskTexture);
    drawCanvasMaterial->SetColor("_PaintColor", color);
  }
  const std::vector<uint64_t>* words = &maskWords;
  std::vector<uint64_t> resampled;
  if (maskWords.size() != canvasMap.size()) {
    Ostrak::Logger::Error("A stencil is not of the canvas's size (" + std::to_string(canvasCol) + " x " +
                              std::to_string(canvasRow) + "); it is counted as the canvas shows it",
                          TAG, &sceneObject());
    if (maskTexture) resampled = TileBitmap::OpenPixels(*maskTexture, canvasCol, canvasRow);
    // Without a picture to resample, the words are all 0, meaning closed everywhere, and the layer
    // counts as finished at once.
    resampled.resize(canvasMap.size(), 0);
    words = &resampled;
  }
  canvasBitCount = 0;
  for (size_t tile = 0; tile < canvasMap.size(); ++tile) {
    // Stencil words have a bit set for each open pixel and canvasMap has one for each pixel that
    // needs no more paint, hence the inversion: a tile with 16 open pixels starts at a count of
    // 48.
    canvasMap[tile] = ~(*words)[tile];
    canvasBitCountCache[tile] = std::popcount(canvasMap[tile]);
    canvasBitCount += canvasBitCountCache[tile];
  }
  canvasMaskBitCount = canvasBitCount;
  if (drawingLayer) drawingLayer->SetActive(true);
}

bool DrawCanvas::HasFinishedDrawing() const {
  const int open = canvasBitTotal - canvasMaskBitCount;
  if (open <= 0) return true;
  // Both figures leave the closed pixels out: with 100000 open pixels, the layer is done once
  // 95000 of them are painted, however many are closed.
  const int painted = canvasBitCount - canvasMaskBitCount;
  return static_cast<double>(painted) / static_cast<double>(open) >= FILL_SUCCESS_RATIO;
}

void DrawCanvas::EndDraw() {
  // Clearing wipes this layer's stamps from the render texture, so the camera has to render at
  // least once between EndDraw and the next BeginDraw.
  if (canvasCamera) canvasCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  if (drawCanvasMaterial) drawCanvasMaterial->SetTexture("_MaskTex", nullptr);
  if (drawingLayer) drawingLayer->SetActive(false);
}

void DrawCanvas::AddBackgroundLayer(const std::shared_ptr<engine::Texture2D>& mask, const engine::Color& color) {
  if (!finishedLayerTemplate || !backgroundLayerRoot) {
    Ostrak::Logger::Error("The stencil canvas has no finished-layer template or root", TAG, &sceneObject());
    return;
  }
  // Counted before the new layer joins the root: with two layers there already, the third gets
  // queue offset 2 and is drawn after them.
  const int below = backgroundLayerRoot->childCount();
  engine::SceneObject* layer = engine::Instantiate(*finishedLayerTemplate, backgroundLayerRoot.get());
  auto* renderer = layer ? layer->GetComponentInChildren<engine::Renderer>(true) : nullptr;
  if (!renderer) {
    Ostrak::Logger::Error("The finished-layer template has no renderer", TAG, &sceneObject());
    return;
  }
  engine::Material* material = renderer->material();
  material->SetRenderQueue(engine::Shader::kTransparentQueue + below);
  material->SetTexture("_MaskTex", mask);
  material->SetColor("_PaintColor", color);
}

void DrawCanvas::Draw(const glm::vec3& from, const glm::vec3& to) {
  const engine::Transform& canvas = transform();
  const glm::vec2 start = glm::vec2(canvas.InverseTransformPoint(from)) * canvasSize;
  const glm::vec2 end = glm::vec2(canvas.InverseTransformPoint(to)) * canvasSize;
  const float distance = glm::distance(start, end);
  // A spacing of 0 or less is caught here, before it could become a divisor. Only the end point
  // gets a stamp, so a touch that does not move still leaves one.
  if (distance <= maxBrushDistance || maxBrushDistance <= 0) {
    DrawMesh(end);
    return;
  }
  // Rounding up keeps the gaps within the limit: a distance of 1.2 at a spacing of 0.5 gives 3
  // stamps, 0.4 apart. The start is again left out.
  const int stamps = static_cast<int>(std::ceil(distance / maxBrushDistance));
  for (int i = 1; i <= stamps; ++i)
    DrawMesh(start + (end - start) * (static_cast<float>(i) / static_cast<float>(stamps)));
}

void DrawCanvas::DrawMesh(const glm::vec2& point) {
  if (brushRow <= 0 || canvasRow <= 0) return;
  const float half = canvasSize * 0.5f;
  const int a = engine::Mathf::RoundToInt((point.x + half) / canvasSize * static_cast<float>(canvasCol));
  const int b = engine::Mathf::RoundToInt((point.y + half) / canvasSize * static_cast<float>(canvasRow));
  QueueStamp(a, b);
  StampCoverage(a, b);
}

void DrawCanvas::QueueStamp(int a, int b) const {
  // Canvas pixels are square and the camera shows canvasSize brush heights over canvasRow pixels;
  // the stamp is placed in the camera's frame, in front of it, unturned.
  const float pixel = canvasSize / static_cast<float>(canvasRow);
  // Pixels are turned back into camera units here: with 8 units over 512 pixels, a = 320 on a 512
  // pixel wide canvas lies 64 pixels, or 1 unit, right of the centre. The depth is halfway between
  // the clip planes.
  const glm::vec3 local{(static_cast<float>(a) - static_cast<float>(canvasCol) * 0.5f) * pixel,
                        (static_cast<float>(b) - static_cast<float>(canvasRow) * 0.5f) * pixel,
                        (canvasCamera->nearClipPlane() + canvasCamera->farClipPlane()) * 0.5f};
  const engine::Transform& eye = canvasCamera->transform();
  // The stamp mesh is one brush height square; it is widened to the brush picture's shape.
  const float width = static_cast<float>(brushCol) / static_cast<float>(brushRow);
  const glm::mat4 matrix = glm::translate(glm::mat4(1), eye.position()) * glm::mat4_cast(eye.rotation()) *
                           glm::translate(glm::mat4(1), local) * glm::scale(glm::mat4(1), glm::vec3(width, 1, 1));
  engine::Graphics::DrawMesh(brushMesh, matrix, brushMaterial, brushLayer, canvasCamera.get());
}

void DrawCanvas::StampCoverage(int a, int b) {
  const int firstCol = a - brushCol / 2;
  const int firstRow = b - brushRow / 2;
  const int lastCol = firstCol + brushCol - 1;
  const int lastRow = firstRow + brushRow - 1;
  const int tileCol0 = std::max(FloorDiv(firstCol, TileBitmap::TILE), 0);
  // Rounding down matters for a stamp wholly off the canvas: if its last column is -3, the tile is
  // -1 and the loop is empty, whereas plain division would give tile 0 and a window position
  // beyond the brush.
  const int tileCol1 = std::min(FloorDiv(lastCol, TileBitmap::TILE), canvasGroupCol - 1);
  const int tileRow0 = std::max(FloorDiv(firstRow, TileBitmap::TILE), 0);
  const int tileRow1 = std::min(FloorDiv(lastRow, TileBitmap::TILE), canvasGroupRow - 1);
  // A tile can start up to 7 pixels left of or below the brush and still overlap it, so a row
  // holds brushCol + 7 window positions and each offset is raised by 7. A 64 pixel wide brush at a
  // = 100 starts at column 68; tile 8 starts at column 64 and uses window column 64 + 7 - 68 = 3.
  const size_t stride = static_cast<size_t>(brushCol) + 7;
  for (int ty = tileRow0; ty <= tileRow1; ++ty) {
    const size_t windowRow = static_cast<size_t>(ty * TileBitmap::TILE + 7 - firstRow) * stride;
    for (int tx = tileCol0; tx <= tileCol1; ++tx) {
      const size_t tile = static_cast<size_t>(tx) + static_cast<size_t>(canvasGroupCol) * static_cast<size_t>(ty);
      canvasMap[tile] |= brushMap[windowRow + static_cast<size_t>(tx * TileBitmap::TILE + 7 - firstCol)];
      const int count = std::popcount(canvasMap[tile]);
      canvasBitCount += count - canvasBitCountCache[tile];
      canvasBitCountCache[tile] = count;
    }
  }
}

}  // namespace StencilGame

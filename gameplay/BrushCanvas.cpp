/*
 * Turns points on a canvas into brush draws and an exact count of covered pixels, both taken from
 * one rounded pixel position. Prepare has to succeed first: it sets the sizes and empty tile maps
 * that the other methods index by, and a failure leaves a zero size that Ready() reports. Stroke
 * splits a segment into Stamp calls, and Stamp passes its pixel to QueueStamp for the picture and
 * to StampCoverage for the count. canvasBitCount stays the sum of canvasBitCountCache, so whatever
 * changes canvasMap has to update both.
 */
#include "gameplay/BrushCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "gameplay/TileBitmap.h"

namespace {

// Floor division, also for stamps hanging off the left or bottom edge.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

engine::Status BrushCanvas::Prepare(const engine::SceneObject* brushObject, const engine::Ref<engine::Camera>& camera) {
  canvasCamera = camera;
  engine::Status status = PrepareBrush(brushObject);
  // Sizes from an earlier successful call would keep Ready() true with a brush that no longer
  // fits, so a failure clears them.
  if (!status) brushRow = brushCol = 0;
  if (engine::Status canvas = PrepareCanvas(); !canvas) {
    canvasRow = canvasCol = canvasGroupRow = canvasGroupCol = 0;
    // Both halves are prepared even when the first fails, but the brush's reason is the one
    // reported.
    if (status) status = std::move(canvas);
  }
  canvasMap.assign(static_cast<size_t>(canvasGroupRow) * static_cast<size_t>(canvasGroupCol), 0);
  canvasBitCountCache.assign(canvasMap.size(), 0);
  // Only whole tiles count: a canvas of 130 x 70 pixels has 16 x 8 tiles, so the total is 128 * 64
  // = 8192 and the pixels left over at the right and top are in neither the total nor the count.
  canvasBitTotal = static_cast<int>(canvasMap.size()) * 64;
  canvasBitCount = 0;
  if (Ready()) {
    // A canvas 512 pixels high with a brush 64 high is 8 brush heights tall. The orthographic size
    // is half the visible height, hence 4.
    canvasSize = static_cast<float>(canvasRow) / static_cast<float>(brushRow);
    canvasCamera->SetOrthographicSize(canvasSize * 0.5f);
    brushTextureSize = {static_cast<float>(brushCol) / static_cast<float>(canvasCol),
                        static_cast<float>(brushRow) / static_cast<float>(canvasRow)};
  }
  return status;
}

engine::Status BrushCanvas::PrepareBrush(const engine::SceneObject* brushObject) {
  if (!brushObject) return engine::Status::Fail("no brush object");
  const auto* filter = brushObject->GetComponent<engine::MeshFilter>();
  auto* renderer = brushObject->GetComponent<engine::Renderer>();
  brushMesh = filter ? filter->sharedMesh() : nullptr;
  brushMaterial = renderer ? renderer->sharedMaterial() : nullptr;
  brushLayer = brushObject->layer();
  const auto texture =
      brushMaterial ? std::dynamic_pointer_cast<engine::Texture2D>(brushMaterial->mainTexture()) : nullptr;
  // The mesh, material and layer are already replaced when this fails; the zero sizes set by
  // Prepare keep them from being drawn.
  if (!brushMesh || !texture || texture->width() <= 0 || texture->height() <= 0)
    return engine::Status::Fail("the brush needs a mesh and a material with a readable brush picture");
  brushCol = texture->width();
  brushRow = texture->height();
  brushMap = TileBitmap::BrushWindows(*texture);
  return engine::Status::Ok();
}

engine::Status BrushCanvas::PrepareCanvas() {
  const engine::RenderTexture* target = canvasCamera ? canvasCamera->targetTexture().get() : nullptr;
  if (!target) return engine::Status::Fail("the canvas needs a camera drawing into a render texture");
  canvasCol = target->width();
  canvasRow = target->height();
  canvasGroupCol = canvasCol / TileBitmap::TILE;
  canvasGroupRow = canvasRow / TileBitmap::TILE;
  return engine::Status::Ok();
}

void BrushCanvas::ResetCoverage(const std::vector<uint64_t>& painted) {
  canvasBitCount = 0;
  // Tiles run row by row from the lower left. A list shorter than the map leaves the remaining
  // tiles unpainted, and surplus entries are ignored.
  for (size_t tile = 0; tile < canvasMap.size(); ++tile) {
    canvasMap[tile] = tile < painted.size() ? painted[tile] : 0;
    canvasBitCountCache[tile] = std::popcount(canvasMap[tile]);
    canvasBitCount += canvasBitCountCache[tile];
  }
}

void BrushCanvas::Stroke(const glm::vec2& from, const glm::vec2& to, float maxSpacing) {
  const float distance = glm::distance(from, to);
  if (distance <= maxSpacing || maxSpacing <= 0) {
    Stamp(to);
    return;
  }
  // Rounding up keeps the gaps within maxSpacing: a distance of 1 at spacing 0.3 gives 4 stamps,
  // 0.25 apart. The loop starts at 1, so the start point gets no stamp of its own and the last
  // stamp lands on the end.
  const int stamps = static_cast<int>(std::ceil(distance / maxSpacing));
  for (int i = 1; i <= stamps; ++i) Stamp(from + (to - from) * (static_cast<float>(i) / static_cast<float>(stamps)));
}

void BrushCanvas::Stamp(const glm::vec2& point) {
  if (!Ready()) return;
  const float half = canvasSize * 0.5f;
  const int a = engine::Mathf::RoundToInt((point.x + half) / canvasSize * static_cast<float>(canvasCol));
  // With canvasSize 8 and 512 rows, y = 0 becomes row 256 and y = 1 becomes row 320, one 64 pixel
  // brush higher.
  const int b = engine::Mathf::RoundToInt((point.y + half) / canvasSize * static_cast<float>(canvasRow));
  QueueStamp(a, b);
  StampCoverage(a, b);
}

void BrushCanvas::QueueStamp(int a, int b) const {
  // Canvas pixels are square and the camera shows canvasSize brush heights over canvasRow pixels;
  // the stamp is placed in the camera's frame, in front of it, unturned.
  const float pixel = canvasSize / static_cast<float>(canvasRow);
  // Working back from the rounded pixel, not from the original point, keeps the drawing on the
  // counted pixels. The depth halfway between the clip planes keeps the stamp from being clipped.
  const glm::vec3 local{(static_cast<float>(a) - static_cast<float>(canvasCol) * 0.5f) * pixel,
                        (static_cast<float>(b) - static_cast<float>(canvasRow) * 0.5f) * pixel,
                        (canvasCamera->nearClipPlane() + canvasCamera->farClipPlane()) * 0.5f};
  const engine::Transform& eye = canvasCamera->transform();
  // The stamp mesh is one brush height square; it is widened to the brush picture's shape.
  const float width = static_cast<float>(brushCol) / static_cast<float>(brushRow);
  // Read from the right: widen the mesh, move it within the camera's frame, then apply the
  // camera's rotation and position. The camera's scale is left out.
  const glm::mat4 matrix = glm::translate(glm::mat4(1), eye.position()) * glm::mat4_cast(eye.rotation()) *
                           glm::translate(glm::mat4(1), local) * glm::scale(glm::mat4(1), glm::vec3(width, 1, 1));
  engine::Graphics::DrawMesh(brushMesh, matrix, brushMaterial, brushLayer, canvasCamera.get());
}

void BrushCanvas::StampCoverage(int a, int b) {
  if (!Ready()) return;
  const int firstCol = a - brushCol / 2;
  const int firstRow = b - brushRow / 2;
  const int lastCol = firstCol + brushCol - 1;
  const int lastRow = firstRow + brushRow - 1;
  const int tileCol0 = std::max(FloorDivide(firstCol, TileBitmap::TILE), 0);
  // Rounding down matters for a stamp wholly off the left edge: lastCol -3 gives tile -1 and the
  // loop does not run, where plain division would give tile 0 and index past the brush's windows.
  const int tileCol1 = std::min(FloorDivide(lastCol, TileBitmap::TILE), canvasGroupCol - 1);
  const int tileRow0 = std::max(FloorDivide(firstRow, TileBitmap::TILE), 0);
  const int tileRow1 = std::min(FloorDivide(lastRow, TileBitmap::TILE), canvasGroupRow - 1);
  const size_t stride = static_cast<size_t>(brushCol) + 7;
  for (int ty = tileRow0; ty <= tileRow1; ++ty) {
    // A window may start up to 7 pixels before the brush, so offsets are shifted by 7 to begin at
    // 0. With brushCol 16 and firstCol 2, tiles 0 to 2 use window columns 5, 13 and 21 of the 23
    // in a row.
    const size_t windowRow = static_cast<size_t>(ty * TileBitmap::TILE + 7 - firstRow) * stride;
    for (int tx = tileCol0; tx <= tileCol1; ++tx) {
      const size_t tile = static_cast<size_t>(tx) + static_cast<size_t>(canvasGroupCol) * static_cast<size_t>(ty);
      canvasMap[tile] |= brushMap[windowRow + static_cast<size_t>(tx * TileBitmap::TILE + 7 - firstCol)];
      const int count = std::popcount(canvasMap[tile]);
      // Only the change is added, so painting over covered pixels adds nothing.
      canvasBitCount += count - canvasBitCountCache[tile];
      canvasBitCountCache[tile] = count;
    }
  }
}

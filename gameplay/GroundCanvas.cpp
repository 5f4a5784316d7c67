/*
 * Paints coloured strokes into the canvas camera's render texture and controls when that texture
 * is wiped. Prepare comes first, since the other calls work on the camera, material and clear
 * picture it stores. Between Begin and End the camera leaves colour alone, so stamps from
 * successive Draw calls accumulate.
 */
#include "gameplay/GroundCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

engine::Status GroundCanvas::Prepare(const engine::SceneObject* brushObject, const engine::Ref<engine::Camera>& camera,
                                     engine::Renderer* displayRenderer, std::shared_ptr<engine::Texture> clear) {
  clearTexture = std::move(clear);
  engine::Status status = brush.Prepare(brushObject, camera);
  // Each path recolours the brush: a copy keeps the shared asset as it ships.
  if (brush.brushMaterial) brush.brushMaterial = std::make_shared<engine::Material>(*brush.brushMaterial);
  displayMaterial = displayRenderer ? displayRenderer->material() : nullptr;
  // A brush failure is kept as the reported error; the missing renderer is reported only when the
  // brush itself was ready.
  if (displayMaterial)
    displayMaterial->SetColor("_PaintColor", engine::Color::Black());
  else if (status)
    status = engine::Status::Fail("the canvas has no renderer to show it on the ground");
  return status;
}

void GroundCanvas::Begin() {
  // Clearing depth alone keeps earlier stamps, so the old picture has to be wiped once by hand
  // here.
  if (brush.canvasCamera) brush.canvasCamera->SetClearFlags(engine::CameraClearFlags::Depth);
  Clear();
}

void GroundCanvas::End() {
  if (brush.canvasCamera) brush.canvasCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
}

void GroundCanvas::Clear() {
  const engine::RenderTexture* target = brush.canvasCamera ? brush.canvasCamera->targetTexture().get() : nullptr;
  if (!target) return;
  if (clearTexture)
    engine::Graphics::Blit(*clearTexture, *target);
  else
    engine::Graphics::ClearRenderTexture(*target, engine::Color::Clear());
  brush.ResetCoverage({});
}

void GroundCanvas::SetPathColor(const engine::Color& color) {
  if (brush.brushMaterial) brush.brushMaterial->SetColor("_Color", color);
}

void GroundCanvas::Draw(const glm::vec3& from, const glm::vec3& to, float maxBrushDistance) {
  // The spacing is scaled with the points, so it is given in world units: (3, 0, -6) becomes (-5,
  // 10), and a spacing of 0.3 becomes 0.5.
  brush.Stroke(ToCanvas(from) * WORLD_TO_CANVAS, ToCanvas(to) * WORLD_TO_CANVAS, maxBrushDistance * WORLD_TO_CANVAS);
}

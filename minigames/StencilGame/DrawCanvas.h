#pragma once
// The canvas a layer is painted on: a brush canvas (see BrushCanvas.h) whose renderer shows the
// painted texture through the layer's stencil in the layer's colour. The stencil's closed pixels
// count as painted from the start, so the layer is done when nearly all its open pixels are.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "gameplay/BrushCanvas.h"
#include "minigames/StencilGame/GameItem.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class SceneObject;
class Template;
class Texture2D;
class Transform;
}  // namespace engine

namespace StencilGame {

class DrawCanvas final : public GameItem {
  OSTRAK_OBJECT(DrawCanvas)

 public:
  static constexpr double FILL_SUCCESS_RATIO = 0.95;

  float maxBrushDistance = 0.5f;  // stamp spacing along a stroke, in brush sizes
  engine::Ref<engine::Transform> backgroundLayerRoot;
  std::shared_ptr<engine::Template> finishedLayerTemplate;
  // Holds the stamp's mesh, material (its main texture is the brush) and layer; kept inactive.
  engine::Ref<engine::SceneObject> brushObject;
  engine::Ref<engine::Camera> canvasCamera;
  BrushCanvas brushCanvas;
  int canvasMaskBitCount = 0;
  engine::Ref<engine::SceneObject> drawingLayer;
  engine::Ref<engine::Renderer> drawCanvasRenderer;
  engine::Material* drawCanvasMaterial = nullptr;

  void Awake() override;

  // Starts painting a layer: closed pixels of the stencil count as painted already.
  void BeginDraw(const engine::Color& color, const std::shared_ptr<engine::Texture2D>& maskTexture,
                 const std::vector<uint64_t>& maskWords);
  // At least FILL_SUCCESS_RATIO of the layer's open pixels are painted (a stencil with no open
  // pixel has nothing left to paint).
  bool HasFinishedDrawing() const;
  void EndDraw();
  // Fixes a finished layer on the picture, above those before it.
  void AddBackgroundLayer(const std::shared_ptr<engine::Texture2D>& mask, const engine::Color& color);

  // Stamps along the segment between two world points, at most maxBrushDistance brush sizes apart.
  void Draw(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace StencilGame

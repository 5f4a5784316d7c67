#pragma once
// The canvas a layer is painted on. Brush stamps are drawn for one frame each into the canvas
// camera's render texture, which stops clearing while a layer is painted so they pile up, and the
// canvas renderer shows that texture through the layer's stencil in the layer's colour. Beside the
// picture the canvas keeps an exact count of what is painted: the canvas as 8 x 8 pixel tiles (see
// TileBitmap.h), closed stencil pixels set from the start, and every stamp ORs the brush's
// matching 8 x 8 window into each tile it touches, recounting only that tile.
//
// Stamps are snapped to whole pixels before they are drawn, so the drawn stamp covers exactly the
// pixels counted, and the display quad, the render texture and the stencil all put pixel (0, 0)
// at the lower left of the canvas (texture coordinate (0, 0)).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "minigames/StencilGame/GameItem.h"

namespace engine {
class Camera;
class Material;
class Mesh;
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
  std::shared_ptr<engine::Material> brushMaterial;
  std::shared_ptr<engine::Mesh> brushMesh;
  int brushLayer = 0;
  float canvasSize = 0;  // canvas height in brush heights
  std::vector<uint64_t> brushMap;
  int brushRow = 0;
  int brushCol = 0;
  int canvasRow = 0;
  int canvasCol = 0;
  int canvasGroupRow = 0;
  int canvasGroupCol = 0;
  std::vector<uint64_t> canvasMap;
  std::vector<int> canvasBitCountCache;
  int canvasBitCount = 0;
  int canvasMaskBitCount = 0;
  int canvasBitTotal = 0;
  glm::vec2 brushTextureSize{0};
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
  // One stamp centred at a point of the canvas in brush sizes, (0, 0) being the canvas centre.
  void DrawMesh(const glm::vec2& point);
  // Counts a stamp whose centre falls on the corner at the lower left of canvas pixel (a, b).
  void StampCoverage(int a, int b);

 private:
  bool PrepareBrush();
  bool PrepareCanvas();
  void QueueStamp(int a, int b) const;
};

}  // namespace StencilGame

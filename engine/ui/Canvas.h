#pragma once
// The root of a UI tree. Screen-space canvases are laid out for the 1080 x 2340 reference screen
// and scaled to the real one (between matching its width and its height by matchWidthOrHeight, on
// a log scale); overlay canvases draw over every camera in screen pixels, camera canvases stand
// planeDistance in front of their camera and are drawn by it (so particles can sit in front of
// them), world canvases stand where their transform puts them. Canvases draw in sortingOrder, the
// elements of each in hierarchy order. A Canvas below another canvas is part of that canvas.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Graphic;
class Transform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
  OSTRAK_OBJECT(Canvas)

 public:
  // Enabled root canvases by sortingOrder (equal ones in the order they were enabled).
  static std::vector<Canvas*> RootCanvases();
  // The root canvas a UI element belongs to, if any.
  static Canvas* RootOf(const Transform& element);

  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  glm::vec2 referenceResolution() const { return referenceResolution_; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  bool isRootCanvas() const;
  // Target pixels per canvas unit (1 for world canvases).
  float scaleFactor() const;
  // The target size in pixels the canvas covers (screen, or its camera's viewport).
  glm::vec2 pixelSize() const;
  // The camera the canvas is seen through (none: screen pixels, for overlay canvases).
  const Camera* eventCamera() const;

  // Places the root for the current screen (screen-space modes).
  void UpdatePlacement();
  // Active graphics of the tree in drawing order.
  std::vector<Graphic*> CollectGraphics() const;
  // A world point of the canvas tree in target pixels (x, y; z its depth for camera canvases).
  glm::vec3 WorldToScreen(const glm::vec3& world) const;
  // Where the screen point's ray meets the plane of transform, in transform's local space.
  bool ScreenToLocal(const Transform& transform, glm::vec2 screen, glm::vec2& local, glm::vec3* world = nullptr) const;

  // Meshes the canvas's batches are drawn from, reused frame after frame.
  std::vector<std::unique_ptr<Mesh>>& batchMeshes() { return batchMeshes_; }

  void Awake() override;

 private:
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.f;
  int sortingOrder_ = 0;
  glm::vec2 referenceResolution_{1080, 2340};
  float matchWidthOrHeight_ = 0.f;
  bool scaleWithScreenSize_ = true;
  float referencePixelsPerUnit_ = 100.f;
  std::vector<std::unique_ptr<Mesh>> batchMeshes_;
};

}  // namespace engine

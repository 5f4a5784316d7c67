#pragma once
// A camera draws the renderers of the layers in its culling mask into the screen or into a render
// texture, within its viewport rectangle, after clearing as its clear flags say. Cameras that draw
// into render textures go first, then the others by depth (lowest first). It looks along its
// transform's +z with +y up. Screen points are in pixels of its target with (0, 0) at the lower
// left; a screen point's z is the distance in front of the camera.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderTexture;

// Numbered as scene files have them.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Component {
  OSTRAK_OBJECT(Camera)

 public:
  // The first enabled camera marked as main, in the order they were enabled; none without one.
  static Camera* main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> allCameras();

  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  // The viewport as a share of the target: x, y, width, height in 0..1.
  Rect rect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  LayerMask cullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
  bool isMainCamera() const { return isMain_; }
  void SetMainCamera(bool isMain) { isMain_ = isMain; }

  // Size of the target in pixels: the render texture's, else the screen's.
  glm::ivec2 targetSize() const;
  // The viewport in target pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

 private:
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.53f, 0.76f, 0.93f, 1.f};
  bool orthographic_ = false;
  float orthographicSize_ = 5.f;
  float fieldOfView_ = 60.f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.f;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0.f;
  LayerMask cullingMask_;
  std::shared_ptr<RenderTexture> targetTexture_;
  bool isMain_ = false;
};

}  // namespace engine

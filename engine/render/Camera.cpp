/*
 * Picks and orders the world's live cameras and converts points between world, viewport and screen
 * space. The matrices and conversions are worked out afresh on each call from the transform, the
 * fields and the target's size, so nothing needs refreshing after a setter. Viewport space, 0..1
 * across the camera's own rectangle, is the hub: the screen conversions go through it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

OSTRAK_REGISTER(Camera, "Camera") {
  type.Base<Component>();
  type.TrackLive();
  type.Field("clearFlags", &Camera::clearFlags_);
  type.Field("backgroundColor", &Camera::backgroundColor_);
  type.Field("orthographic", &Camera::orthographic_);
  type.Field("orthographicSize", &Camera::orthographicSize_);
  type.Field("fieldOfView", &Camera::fieldOfView_);
  type.Field("nearClipPlane", &Camera::nearClipPlane_);
  type.Field("farClipPlane", &Camera::farClipPlane_);
  type.Field("rect", &Camera::rect_);
  type.Field("depth", &Camera::depth_);
  type.Field("cullingMask", &Camera::cullingMask_);
  type.Field("targetTexture", &Camera::targetTexture_);
  type.Field("main", &Camera::isMain_);
}

Camera* Camera::main() {
  if (!World::Exists()) return nullptr;
  for (Camera* camera : World::Current().Live<Camera>())
    if (camera->isMain_) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  if (!World::Exists()) return cameras;
  for (Camera* camera : World::Current().Live<Camera>()) cameras.push_back(camera);
  // Cameras drawing into textures go first so that screen cameras show this frame's contents.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // A texture camera at depth 5 still comes before a screen camera at depth -1. Equal depths
    // keep the order of the live list, since the sort is stable.
    const bool aOffscreen = a->targetTexture_ != nullptr, bOffscreen = b->targetTexture_ != nullptr;
    if (aOffscreen != bOffscreen) return aOffscreen;
    return a->depth_ < b->depth_;
  });
  return cameras;
}

glm::ivec2 Camera::targetSize() const {
  if (targetTexture_) return {targetTexture_->width(), targetTexture_->height()};
  return {Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const {
  const glm::vec2 size = targetSize();
  // Clamping the edges rather than the size crops a viewport that hangs over the target: x -0.25
  // with width 0.5 keeps 0..0.25, which is 480 px of 1920.
  const float x0 = std::clamp(rect_.x, 0.f, 1.f), y0 = std::clamp(rect_.y, 0.f, 1.f);
  const float x1 = std::clamp(rect_.x + rect_.width, 0.f, 1.f), y1 = std::clamp(rect_.y + rect_.height, 0.f, 1.f);
  return Rect::MinMax(glm::vec2(x0, y0) * size, glm::vec2(x1, y1) * size);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A viewport without height counts as square, which avoids dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The transform's scale is left out, so a scaled camera object does not distort the view.
  const glm::mat4 placement = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The camera looks along +z in this left-handed world; view space looks along -z.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  // Near must stay above 0 and far beyond near, or the projection divides by zero or loses its
  // depth range. The fields themselves keep what was set.
  const float nearPlane = std::max(nearClipPlane_, 1e-4f), farPlane = std::max(farClipPlane_, nearPlane + 1e-3f);
  if (orthographic_)
    return glm::ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_, nearPlane,
                      farPlane);
  return glm::perspective(glm::radians(std::clamp(fieldOfView_, 0.01f, 179.f)), a, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = projectionMatrix() * view;
  // In perspective w is the distance in front of the camera, so points behind it come out
  // mirrored, with a negative z that callers have to check. A point in the camera's own plane has
  // w 0 and falls back to the view's centre, (0.5, 0.5).
  const glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 ndc = glm::vec2(viewport) * 2.f - 1.f;
  const float distance = viewport.z;
  glm::vec3 view;
  if (orthographic_) {
    view = {ndc.x * orthographicSize_ * aspect(), ndc.y * orthographicSize_, -distance};
  } else {
    // Half the view's height at this distance is distance * tanHalf: 60 degrees at distance 10
    // gives 5.77, so viewport y 1 lies 5.77 units above the axis. The z passed in is thus a world
    // distance, not a depth-buffer value.
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    view = {ndc.x * distance * tanHalf * aspect(), ndc.y * distance * tanHalf, -distance};
  }
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  const Rect r = pixelRect();
  // With a viewport on the right half of a 1920 px target, x 1440 gives (1440 - 960) / 960 = 0.5.
  // An empty viewport gives 0.
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.f, r.height > 0 ? (screen.y - r.y) / r.height : 0.f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  const glm::vec3 start = ViewportToWorldPoint({viewport, nearClipPlane_});
  // Orthographic rays run parallel to each other; perspective rays spread from the camera's
  // position through the near-plane point.
  if (orthographic_) return Ray(start, transform().forward());
  return Ray(start, start - transform().position());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0})));
}

}  // namespace engine

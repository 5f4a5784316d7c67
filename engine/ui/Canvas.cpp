/*
 * Turns a canvas's mode, camera and reference resolution into a position, size and scale for its
 * root, and converts points between the world, target pixels and an element's own axes.
 * eventCamera and pixelSize settle what the canvas is seen through and how many pixels it covers;
 * scaleFactor and UpdatePlacement build on them. With no event camera, world x and y are taken as
 * pixels in placement, WorldToScreen and ScreenToLocal alike, so the three must change together.
 * Walks up the ancestors skip disabled canvases, so a canvas below a disabled one can be a root
 * itself.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(Canvas, "Canvas") {
  type.Base<Component>();
  type.TrackLive();
  type.Field("renderMode", &Canvas::renderMode_);
  type.Field("worldCamera", &Canvas::worldCamera_);
  type.Field("planeDistance", &Canvas::planeDistance_);
  type.Field("sortingOrder", &Canvas::sortingOrder_);
  type.Field("referenceResolution", &Canvas::referenceResolution_);
  type.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_);
  type.Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize_);
  type.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  if (!World::Exists()) return roots;
  for (Canvas* canvas : World::Current().Live<Canvas>())
    if (canvas->isRootCanvas()) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return roots;
}

// Overwrites found on the way up, so the topmost enabled canvas wins over nearer ones. A canvas on
// the element itself counts too; null means there is none.
Canvas* Canvas::RootOf(const Transform& element) {
  Canvas* found = nullptr;
  for (const Transform* t = &element; t; t = t->parent())
    if (auto* c = t->sceneObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) found = c;
  return found;
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::Awake() { RectTransform::Of(sceneObject()); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (auto* above = t->sceneObject().GetComponent<Canvas>(); above && above->isActiveAndEnabled()) return false;
  return true;
}

const Camera* Canvas::eventCamera() const {
  switch (renderMode_) {
    case CanvasRenderMode::ScreenSpaceOverlay:
      return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera:
      // A camera canvas without a camera behaves as an overlay, as it would on a phone.
      return worldCamera_.get();
    case CanvasRenderMode::WorldSpace:
      return worldCamera_ ? worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

glm::vec2 Canvas::pixelSize() const {
  if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera && worldCamera_) {
    const Rect r = worldCamera_->pixelRect();
    return {r.width, r.height};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Blends the width and height ratios as logarithms, so doubling one and halving the other cancel
// out at a match of 0.5. With a 1080 x 2340 reference, a 2160 x 2340 target gives logs 1 and 0:
// match 0 yields 2, match 1 yields 1 and match 0.5 yields 2^0.5, about 1.41.
float Canvas::scaleFactor() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.f;
  if (!scaleWithScreenSize_ || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.f;
  const glm::vec2 size = pixelSize();
  const float logWidth = std::log2(size.x / referenceResolution_.x);
  const float logHeight = std::log2(size.y / referenceResolution_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(matchWidthOrHeight_, 0.f, 1.f));
}

void Canvas::UpdatePlacement() {
  if (renderMode_ == CanvasRenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform& rect = RectTransform::Of(sceneObject());
  const float scale = scaleFactor();
  const glm::vec2 pixels = pixelSize();
  rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rect.SetPivot(glm::vec2(0.5f));
  // The size is in canvas units: 2160 pixels at scale 2 make 1080 units, which the local scale set
  // below stretches back to 2160 pixels.
  rect.SetSizeDelta(pixels / scale);
  Transform& t = transform();
  const Transform* parent = t.parent();
  // Divided out of the local scale in both branches, so a scaled parent doesn't change the size on
  // screen.
  const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
  const Camera* camera = eventCamera();
  if (!camera) {
    t.SetPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(scale) / parentScale);
    return;
  }
  const Transform& view = camera->transform();
  t.SetPosition(view.position() + view.forward() * planeDistance_);
  t.SetRotation(view.rotation());
  // The height the camera sees at the canvas plane. An orthographic size of 5 shows 10 units, so
  // over 2000 pixels each pixel is 0.005 units.
  const float worldHeight = camera->orthographic()
                                ? 2.f * camera->orthographicSize()
                                : 2.f * planeDistance_ * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
  const float unitsPerPixel = pixels.y > 0 ? worldHeight / pixels.y : 1.f;
  t.SetLocalScale(glm::vec3(unitsPerPixel * scale) / parentScale);
}

std::vector<Graphic*> Canvas::CollectGraphics() const {
  std::vector<Graphic*> graphics;
  for (Graphic* g : sceneObject().GetComponentsInChildren<Graphic>())
    if (g->isActiveAndEnabled()) graphics.push_back(g);
  return graphics;
}

glm::vec3 Canvas::WorldToScreen(const glm::vec3& world) const {
  const Camera* camera = eventCamera();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

bool Canvas::ScreenToLocal(const Transform& target, glm::vec2 screen, glm::vec2& local, glm::vec3* world) const {
  const Camera* camera = eventCamera();
  // Without a camera the ray runs straight along +z through the pixel, starting far enough back to
  // have elements near z 0 in front of it.
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray({screen, -1e6f}, {0, 0, 1});
  const glm::mat4 toWorld = target.localToWorldMatrix();
  const glm::vec3 origin(toWorld[3]);
  // From the element's own axes, so an element scaled flat (to nothing) takes no rays.
  const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
  if (glm::length(normal) < 1e-12f) return false;
  const float facing = glm::dot(normal, ray.direction);
  if (std::abs(facing) < 1e-12f) return false;
  // Solves for the point on the ray whose offset from the element's origin is perpendicular to
  // normal. The length of normal cancels out, so it needs no normalizing.
  const float distance = glm::dot(origin - ray.origin, normal) / facing;
  // The plane lies behind the ray's start; local and world stay unwritten, as on the other
  // failures.
  if (distance < 0) return false;
  const glm::vec3 hit = ray.GetPoint(distance);
  local = glm::vec2(glm::inverse(toWorld) * glm::vec4(hit, 1));
  if (world) *world = hit;
  return true;
}

}  // namespace engine

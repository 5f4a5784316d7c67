/*
 * Finds the topmost UI graphic under a screen point. Layout runs first so that the transforms
 * tested are current, then canvases are walked from front to back and their graphics from last
 * drawn to first. The first graphic to pass every test ends the search, and a failed test only
 * moves on to the next graphic beneath.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"

namespace engine {

std::optional<RaycastResult> CanvasRaycaster::Raycast(const glm::vec2& screenPosition) {
  CanvasLayout::UpdateAll();
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  // A canvas without an event camera gets 1e30 as its depth, so it ranks above those with ordinary
  // camera depths; sortingOrder decides only between equal depths.
  const auto rank = [](const Canvas* c) {
    const Camera* camera = c->eventCamera();
    return std::make_pair(camera ? camera->depth() : 1e30f, c->sortingOrder());
  };
  std::stable_sort(canvases.begin(), canvases.end(),
                   [&](const Canvas* a, const Canvas* b) { return rank(a) > rank(b); });
  for (Canvas* canvas : canvases) {
    const std::vector<Graphic*> graphics = canvas->CollectGraphics();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* graphic = *it;
      const SceneObject& object = graphic->sceneObject();
      if (!graphic->raycastTarget() || !CanvasGroup::BlocksRaycastsFor(object)) continue;
      glm::vec2 local;
      glm::vec3 world;
      if (!canvas->ScreenToLocal(graphic->transform(), screenPosition, local, &world)) continue;
      if (!graphic->Raycast(local)) continue;
      Rect clip;
      // The clip is compared with the screen point itself, so it has to be in target pixels, not
      // in the element's local space.
      if (RectMask::ClipFor(object, *canvas, clip) && !clip.Contains(screenPosition)) continue;
      if (Mask::HidesPoint(object, *canvas, screenPosition)) continue;
      RaycastResult hit;
      hit.gameObject = const_cast<SceneObject*>(&object);
      hit.isUI = true;
      hit.worldPosition = world;
      hit.worldNormal = -graphic->transform().forward();
      hit.screenPosition = screenPosition;
      const Camera* camera = canvas->eventCamera();
      hit.distance = camera ? glm::distance(camera->transform().position(), world) : 0.f;
      return hit;
    }
  }
  return std::nullopt;
}

}  // namespace engine

/*
 * Works out the pixel rectangle that masks leave visible for an object, by intersecting those of
 * its enabled ancestor masks.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(RectMask, "RectMask") { type.Base<Component>(); }

// Takes the bounding box of the four projected corners, so a rotated mask clips to the upright box
// around it.
Rect RectMask::ScreenRect(const Canvas& canvas) const {
  const auto corners = RectTransform::Of(sceneObject()).GetWorldCorners();
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec3& corner : corners) {
    const glm::vec2 p(canvas.WorldToScreen(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

bool RectMask::ClipFor(const SceneObject& object, const Canvas& canvas, Rect& clip) {
  bool clipped = false;
  // Starts at the parent, so a mask doesn't clip graphics on its own object. Without a mask, clip
  // is left untouched.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const RectMask* mask = t->sceneObject().GetComponent<RectMask>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    const Rect r = mask->ScreenRect(canvas);
    if (!clipped) {
      clip = r;
      clipped = true;
    } else {
      const glm::vec2 lo = glm::max(clip.min(), r.min()), hi = glm::min(clip.max(), r.max());
      // Masks that don't overlap give an empty rectangle: spans 0 to 100 and 150 to 200 yield lo
      // 150 and hi 100, and hi is raised to 150.
      clip = Rect::MinMax(lo, glm::max(lo, hi));
    }
  }
  return clipped;
}

}  // namespace engine

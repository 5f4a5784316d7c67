/*
 * Decides whether an enclosing mask hides a screen point by walking from the object's parent up to
 * the root, where a single enabled mask that rejects the point is enough.
 */
#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

OSTRAK_REGISTER(Mask, "Mask") {
  type.Base<Component>();
  type.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

bool Mask::HidesPoint(const SceneObject& object, const Canvas& canvas, glm::vec2 screenPoint) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const Mask* mask = t->sceneObject().GetComponent<Mask>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    const Graphic* shape = t->sceneObject().GetComponent<Graphic>();
    glm::vec2 local;
    // A point that cannot be mapped counts as hidden; otherwise a mask without a graphic hides
    // nothing.
    if (!canvas.ScreenToLocal(*t, screenPoint, local) || (shape && !shape->Raycast(local))) return true;
  }
  return false;
}

}  // namespace engine

/*
 * Combines canvas group settings by walking from an object up through its ancestors. Alpha values
 * multiply along the walk, while each of the two switches stays on unless a counted group turns it
 * off. Nothing is cached, so a changed group or parent takes effect at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(CanvasGroup, "CanvasGroup") {
  type.Base<Component>();
  type.Field("alpha", &CanvasGroup::alpha_);
  type.Field("interactable", &CanvasGroup::interactable_);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
  type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

namespace {

// Walks the active groups from object upwards until one ignores its parents; visit returns
// false to stop.
void ForEachGroup(const SceneObject& object, const std::function<bool(const CanvasGroup&)>& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->sceneObject().GetComponent<CanvasGroup>();
    // A disabled group is skipped whole, so its ignoreParentGroups doesn't end the walk either.
    if (!group || !group->isActiveAndEnabled()) continue;
    if (!visit(*group) || group->ignoreParentGroups()) return;
  }
}

}  // namespace

float CanvasGroup::AlphaFor(const SceneObject& object) {
  float alpha = 1.f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableFor(const SceneObject& object) {
  bool interactable = true;
  // The assignment is also the return value, so the first group that is off ends the walk and
  // leaves the result false.
  ForEachGroup(object, [&](const CanvasGroup& g) { return interactable = g.interactable(); });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
  return blocks;
}

}  // namespace engine

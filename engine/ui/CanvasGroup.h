#pragma once
// Settings for a whole UI subtree: alpha multiplies every graphic beneath, interactable off
// disables its buttons, blocksRaycasts off lets pointer rays pass through all of it (views that
// only display, such as in-level HUDs, use it so touches reach the level). A group with
// ignoreParentGroups stops the groups above it from counting.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
  OSTRAK_OBJECT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // The combined effect of the groups on object and its ancestors.
  static float AlphaFor(const SceneObject& object);
  static bool InteractableFor(const SceneObject& object);
  static bool BlocksRaycastsFor(const SceneObject& object);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine

/*
 * Walks UI trees from the root down, so that an element is laid out against a parent that is
 * already settled. Inactive or destroyed objects are skipped together with everything below them.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

void LayOut(Transform& node) {
  SceneObject& object = node.sceneObject();
  if (!object.activeSelf() || object.IsDestroyed()) return;
  auto* group = object.GetComponent<VerticalLayoutGroup>();
  if (group && !group->isActiveAndEnabled()) group = nullptr;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    // The group sizes its own rectangle before ApplyLayout and arranges the children after it,
    // once the rectangle they stand in is known.
    if (group) group->FitOwnSize();
    rect->ApplyLayout();
  }
  if (group) group->ArrangeChildren();
  // The loop runs over a copy, so a change to the child list during the pass can't invalidate it.
  for (Transform* child : std::vector<Transform*>(node.children())) LayOut(*child);
}

}  // namespace

void CanvasLayout::Update(Canvas& canvas) {
  canvas.UpdatePlacement();
  for (Transform* child : std::vector<Transform*>(canvas.transform().children())) LayOut(*child);
}

void CanvasLayout::UpdateAll() {
  for (Canvas* canvas : Canvas::RootCanvases()) Update(*canvas);
}

}  // namespace engine

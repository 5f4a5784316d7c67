/*
 * Lays out child rectangles as a vertical stack and can size the group to its content. Children
 * selects who takes part, and ChildHeight measures each one for both PreferredHeight and
 * ArrangeChildren, so the fitted size and the placement agree. FitOwnSize has to run before
 * ArrangeChildren, which reads the group's rectangle.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

OSTRAK_REGISTER(VerticalLayoutGroup, "VerticalLayoutGroup") {
  type.Base<Component>();
  type.Field("padding", &VerticalLayoutGroup::padding_);
  type.Field("spacing", &VerticalLayoutGroup::spacing_);
  type.Field("childAlignment", &VerticalLayoutGroup::childAlignment_);
  type.Field("childControlWidth", &VerticalLayoutGroup::childControlWidth_);
  type.Field("childControlHeight", &VerticalLayoutGroup::childControlHeight_);
  type.Field("fitContentHeight", &VerticalLayoutGroup::fitContentHeight_);
}

std::vector<RectTransform*> VerticalLayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    SceneObject& object = child->sceneObject();
    if (!object.activeSelf() || object.IsDestroyed()) continue;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

// The first source that applies wins: an enabled LayoutElement with a height of zero or more
// (negative means unset), a nested group that fits its content, a text wrapped at the given width,
// then the child's current height. A nested group is measured recursively, less its own left and
// right padding.
float VerticalLayoutGroup::ChildHeight(RectTransform& child, float width) const {
  SceneObject& object = child.sceneObject();
  if (const LayoutElement* e = object.GetComponent<LayoutElement>();
      e && e->isActiveAndEnabled() && e->preferredHeight() >= 0)
    return e->preferredHeight();
  if (const auto* group = object.GetComponent<VerticalLayoutGroup>();
      group && group->isActiveAndEnabled() && group->fitContentHeight_)
    return group->PreferredHeight(width - group->padding_.x - group->padding_.y);
  if (childControlHeight_)
    if (const Text* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled())
      return text->PreferredSize(width).y;
  return child.rect().height;
}

float VerticalLayoutGroup::PreferredHeight(float width) const {
  const auto children = Children();
  float height = padding_.z + padding_.w;
  for (RectTransform* child : children) {
    const float childWidth = childControlWidth_ ? width : child->rect().width;
    height += ChildHeight(*child, childWidth);
  }
  // Three children have two gaps. The guard also keeps size() - 1 from wrapping around when there
  // are none.
  if (children.size() > 1) height += spacing_ * static_cast<float>(children.size() - 1);
  return height;
}

void VerticalLayoutGroup::FitOwnSize() {
  if (!fitContentHeight_) return;
  RectTransform& own = RectTransform::Of(sceneObject());
  own.SetSizeWithCurrentAnchors(1, PreferredHeight(own.rect().width - padding_.x - padding_.y));
}

void VerticalLayoutGroup::ArrangeChildren() {
  const Rect area = RectTransform::Of(sceneObject()).rect();
  const float innerWidth = area.width - padding_.x - padding_.y;
  float cursor = padding_.z;  // distance below the top edge
  for (RectTransform* child : Children()) {
    const float width = childControlWidth_ ? innerWidth : child->rect().width;
    // Both sizes are taken before the anchors change below, because the child's rect depends on
    // them.
    const float height = ChildHeight(*child, width);
    const glm::vec2 pivot = child->pivot();
    const float slack = innerWidth - width;
    // Alignment 0, 1 or 2 takes none, half or all of the slack. Left padding 10, inner width 200,
    // a centred child 100 wide and pivot 0.5 give 10 + 50 + 50 = 110.
    const float x = padding_.x + slack * 0.5f * static_cast<float>(childAlignment_) + pivot.x * width;
    // Anchored at the group's upper-left corner, so the child's size is its own size.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({width, height});
    // Y grows upwards, hence the minus sign. At cursor 10, a child 40 high with pivot 0.5 sits at
    // -30.
    child->SetAnchoredPosition({x, -(cursor + (1.f - pivot.y) * height)});
    cursor += height + spacing_;
  }
}

}  // namespace engine

/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a rectangle and a Transform position.
 * Sizes are worked out on demand by walking up the parents, while ApplyLayout writes the position
 * and remembers it, so that its next call can tell a move made from outside. The setters change
 * only the fields; the Transform follows at the next ApplyLayout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(RectTransform, "RectTransform") {
  type.Base<Component>();
  type.Field("anchorMin", &RectTransform::anchorMin_);
  type.Field("anchorMax", &RectTransform::anchorMax_);
  type.Field("anchoredPosition", &RectTransform::anchoredPosition_);
  type.Field("sizeDelta", &RectTransform::sizeDelta_);
  type.Field("pivot", &RectTransform::pivot_);
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  const RectTransform* parentRect = parent ? parent->sceneObject().GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->rect() : Rect{};
}

// Recurses upward through parentRect, with nothing cached. For a parent 200 wide, anchors 0 and 1
// and a sizeDelta of -20, the width is 180, and a pivot of 0.5 puts xMin at -90.
Rect RectTransform::rect() const {
  const glm::vec2 parentSize = parentRect().size();
  const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }

// Leaves the upper-right corner in place: with a pivot of 0.5, raising the offset by 10 takes 10
// off sizeDelta and adds 5 to anchoredPosition, so offsetMax is unchanged.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (glm::vec2(1) - pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const int a = axis == 0 ? 0 : 1;
  const float parentSize = parentRect().size()[a];
  sizeDelta_[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const glm::mat4 m = transform().localToWorldMatrix();
  const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

void RectTransform::ApplyLayout() {
  Transform& t = transform();
  glm::vec3 local = t.localPosition();
  // Someone moved the Transform since the last placement: the move stays.
  if (placed_ && glm::vec2(local) != placedAt_) anchoredPosition_ += glm::vec2(local) - placedAt_;
  const Rect parent = parentRect();
  // Spread anchors are reduced to one point at the pivot's share: anchors 0 and 1 with a pivot of
  // 0.25 give 0.25.
  const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  const glm::vec2 position = parent.min() + parent.size() * anchor + anchoredPosition_;
  local.x = position.x;
  local.y = position.y;
  t.SetLocalPosition(local);
  placed_ = true;
  placedAt_ = position;
}

}  // namespace engine

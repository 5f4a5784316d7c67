#pragma once
// A list the player drags to scroll: its content (usually a vertical layout group that fits its
// height) moves inside the viewport (itself when none is set, clipped by a RectMask). Clamped
// movement stops at the ends, elastic movement lets the content overshoot and springs it back;
// released content keeps gliding with inertia. The mouse wheel scrolls it too.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  OSTRAK_OBJECT(ScrollRect)

 public:
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  ScrollMovement movementType() const { return movementType_; }
  void SetMovementType(ScrollMovement type) { movementType_ = type; }
  void SetDirections(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }

  // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  // The content's and viewport's rectangles in the viewport's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // How far the content must move to respect the ends after moving by delta.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  bool PointerInViewport(const PointerEventData& eventData, glm::vec2& local) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  ScrollMovement movementType_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 30.f;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 velocity_{0};
  glm::vec2 previousPosition_{0};
};

}  // namespace engine

/*
 * Moves a content rectangle inside a viewport from drags, the wheel and its own momentum. Input
 * handlers compute a wanted anchored position, CalculateOffset tells how far that would leave a
 * gap at an end, and SetContentPosition applies the result. LateUpdate then does what happens
 * between events: springing back, gliding, and measuring the drag speed that the glide starts
 * from. Ends are compared in viewport space, while positions are stored as the content's anchored
 * position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(ScrollRect, "ScrollRect") {
  type.Base<Component>();
  type.Field("content", &ScrollRect::content_);
  type.Field("viewport", &ScrollRect::viewport_);
  type.Field("horizontal", &ScrollRect::horizontal_);
  type.Field("vertical", &ScrollRect::vertical_);
  type.Field("movementType", &ScrollRect::movementType_);
  type.Field("elasticity", &ScrollRect::elasticity_);
  type.Field("inertia", &ScrollRect::inertia_);
  type.Field("decelerationRate", &ScrollRect::decelerationRate_);
  type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
}

namespace {

// How far content dragged past an end actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but never exceeds it: 100 units past the end of a 200-unit view
  // gives (1 - 1 / 1.275) * 200, about 43.
  return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

// Can still be null when no viewport is set and this object has no RectTransform, so callers
// check.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return sceneObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = viewport();
  return view ? view->rect() : Rect{};
}

// Takes the box around the content's world corners in viewport space, which also covers scaled or
// rotated content. Yields an empty rectangle when either side is missing.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!view || !content) return {};
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec3& corner : content->GetWorldCorners()) {
    const glm::vec2 p(view->transform().InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Rect bounds = Rect::MinMax(lo, hi);
  // Content smaller than the view counts as filling it, lined up by its pivot (top for lists).
  const Rect viewBounds = view->rect();
  glm::vec2 centre = bounds.center(), size = bounds.size();
  const glm::vec2 excess = viewBounds.size() - size;
  for (int axis = 0; axis < 2; ++axis)
    if (excess[axis] > 0) {
      // Moves the centre so the edge at the pivot stays put. Content spanning -200 to 0 with pivot
      // 1 in a 300-unit view has an excess of 100: the centre goes from -100 to -150 and the box
      // spans -300 to 0.
      centre[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
      size[axis] = viewBounds.size()[axis];
    }
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// With the view spanning -300 to 0 and content -500 to 0, a delta of -40 would open a gap at the
// top, so the offset is +40. Left and top are tested first and win when both ends are off. Axes
// that do not scroll stay at 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType_ == ScrollMovement::Unrestricted) return offset;
  const Rect content = ContentBounds(), view = ViewBounds();
  const glm::vec2 lo = content.min() + delta, hi = content.max() + delta;
  if (horizontal_) {
    if (lo.x > view.xMin())
      offset.x = view.xMin() - lo.x;
    else if (hi.x < view.xMax())
      offset.x = view.xMax() - hi.x;
  }
  if (vertical_) {
    if (hi.y < view.yMax())
      offset.y = view.yMax() - hi.y;
    else if (lo.y > view.yMin())
      offset.y = view.yMin() - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* content = content_.get();
  if (!content) return;
  const glm::vec2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  content->SetAnchoredPosition(position);
  // Places the Transform at once, because ContentBounds reads world corners and would otherwise
  // measure the old position.
  content->ApplyLayout();
}

// Reports whether the pointer could be mapped into viewport space; it makes no test of its own
// against the viewport's rectangle.
bool ScrollRect::PointerInViewport(const PointerEventData& eventData, glm::vec2& local) const {
  const RectTransform* view = viewport();
  const Canvas* canvas = Canvas::RootOf(transform());
  return view && canvas && canvas->ScreenToLocal(view->transform(), eventData.position, local);
}

float ScrollRect::verticalNormalizedPosition() const {
  const Rect content = ContentBounds(), view = ViewBounds();
  // ContentBounds pads small content to the view's size, so nothing is hidden here and the
  // division below would have a zero divisor.
  if (content.height <= view.height) return view.yMin() > content.yMin() ? 1.f : 0.f;
  return (view.yMin() - content.yMin()) / (content.height - view.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  RectTransform* content = content_.get();
  if (!content) return;
  const Rect bounds = ContentBounds(), view = ViewBounds();
  const float hidden = bounds.height - view.height;
  // For content of 500 in a view spanning -300 to 0, 200 units are hidden; position 0.5 puts the
  // content's bottom at -400.
  const float targetMin = view.yMin() - std::clamp(position, 0.f, 1.f) * std::max(hidden, 0.f);
  const glm::vec2 current = content->anchoredPosition();
  content->SetAnchoredPosition({current.x, current.y + targetMin - bounds.yMin()});
  content->ApplyLayout();
  velocity_ = glm::vec2(0);
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!content_ || !PointerInViewport(eventData, pointerStart_)) return;
  dragging_ = true;
  contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  glm::vec2 local;
  if (!dragging_ || !content_ || !PointerInViewport(eventData, local)) return;
  // Measured from the drag's start rather than added up per event, so the rubber resistance does
  // not compound.
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  const glm::vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == ScrollMovement::Elastic) {
    const glm::vec2 viewSize = ViewBounds().size();
    // The offset has already put the content back at its end; this lets it past again by the
    // damped distance only.
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!content_) return;
  glm::vec2 delta = eventData.scrollDelta * scrollSensitivity_;
  delta.y = -delta.y;
  // In a vertical-only list, a mostly sideways wheel movement is turned into vertical scrolling.
  if (vertical_ && !horizontal_) delta = {0, delta.y + (std::abs(delta.x) > std::abs(delta.y) ? -delta.x : 0.f)};
  glm::vec2 position = content_->anchoredPosition() + delta;
  // Elastic content may overshoot here, since LateUpdate pulls it back.
  if (movementType_ == ScrollMovement::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  // The ends are measured on this frame's layout, not on the last one.
  if (Canvas* canvas = Canvas::RootOf(transform())) CanvasLayout::Update(*canvas);
  const float dt = Time::unscaledDeltaTime();
  // Also protects the division by dt in the velocity measurement.
  if (dt <= 0) return;
  const glm::vec2 offset = CalculateOffset(glm::vec2(0));
  // Skipped during a drag, so the spring and glide do not fight the pointer.
  if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == ScrollMovement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        velocity_[axis] = std::abs(speed) < 1.f ? 0.f : speed;
      } else if (inertia_) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of
        // 1000 falls to 135 after one second, whatever the number of frames.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == ScrollMovement::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia_) {
    const glm::vec2 newVelocity = (content->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the measured speed to smooth out uneven drag events: a dt of 0.02 closes 20%
    // of the gap, and the cap stops long frames from overshooting it.
    velocity_ += (newVelocity - velocity_) * std::min(dt * 10.f, 1.f);
  }
  // Recorded outside drags too, so a new drag's first measurement does not include earlier
  // scrolling.
  previousPosition_ = content->anchoredPosition();
}

}  // namespace engine

#pragma once
// The rectangle of a UI element, beside its Transform: anchors (a share of the parent's rectangle
// each corner follows), the pivot, the size beyond the anchors (sizeDelta) and the pivot's offset
// from the anchors (anchoredPosition), all in canvas units. The canvas lays its tree out once per
// frame, parents first, and places each element's Transform from these values; a Transform moved
// by code or tweens in between is followed (its move shifts the anchored position), so moving UI
// objects works as it does for world objects. The z of the local position is left alone.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform final : public Component {
  OSTRAK_OBJECT(RectTransform)

 public:
  // The RectTransform of the object, added when missing.
  static RectTransform& Of(SceneObject& object);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }

  // The lower-left corner relative to the lower-left anchor, the upper-right corner relative to the
  // upper-right anchor.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  // Makes the size along an axis (0 x, 1 y) what is asked, whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The element's rectangle in its own space (origin at the pivot).
  Rect rect() const;
  // The parent's rectangle in the parent's space; empty at the origin for a parent without one.
  Rect parentRect() const;
  // Corners in world space: lower left, upper left, upper right, lower right.
  std::array<glm::vec3, 4> GetWorldCorners() const;

  // Places the Transform from the anchored position (the canvas layout does this every frame).
  void ApplyLayout();

 private:
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
  glm::vec2 pivot_{0.5f, 0.5f};
  bool placed_ = false;
  glm::vec2 placedAt_{0};
};

}  // namespace engine

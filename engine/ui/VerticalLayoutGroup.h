#pragma once
// Stacks the active children from the top down, spaced and padded, as lists of buttons are laid
// out. Children take the group's inner width when childControlWidth is on (else keep theirs) and
// are aligned left, centre or right otherwise; their heights are their preferred heights (a
// LayoutElement's, a text's when childControlHeight is on, else their own). With
// fitContentHeight the group grows or shrinks to hold them all (the content of a scroll list).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Horizontal placement of children narrower than the group.
enum class ChildAlignment { Left = 0, Center = 1, Right = 2 };

class VerticalLayoutGroup final : public Component {
  OSTRAK_OBJECT(VerticalLayoutGroup)

 public:
  // Left, right, top, bottom.
  glm::vec4 padding() const { return padding_; }
  void SetPadding(glm::vec4 padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool fitContentHeight() const { return fitContentHeight_; }
  void SetFitContentHeight(bool fit) { fitContentHeight_ = fit; }
  void SetChildControl(bool width, bool height) {
    childControlWidth_ = width;
    childControlHeight_ = height;
  }

  // Padding plus the children's heights and the spacing between them, for the given inner width.
  float PreferredHeight(float width) const;
  // Sizes the group itself (fitContentHeight), before its own placement.
  void FitOwnSize();
  // Places the children in the group's rectangle.
  void ArrangeChildren();

 private:
  std::vector<RectTransform*> Children() const;
  float ChildHeight(RectTransform& child, float width) const;

  glm::vec4 padding_{0};
  float spacing_ = 0.f;
  ChildAlignment childAlignment_ = ChildAlignment::Center;
  bool childControlWidth_ = true;
  bool childControlHeight_ = false;
  bool fitContentHeight_ = false;
};

}  // namespace engine

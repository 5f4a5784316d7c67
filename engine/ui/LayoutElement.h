#pragma once
// What a layout group should make of this element: a preferred width or height (-1: take the
// element's own), or leave it out of the layout.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement final : public Component {
  OSTRAK_OBJECT(LayoutElement)

 public:
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height) { preferredHeight_ = height; }
  bool ignoreLayout() const { return ignoreLayout_; }

 private:
  float preferredWidth_ = -1.f;
  float preferredHeight_ = -1.f;
  bool ignoreLayout_ = false;
};

}  // namespace engine

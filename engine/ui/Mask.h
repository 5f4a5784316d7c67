#pragma once
// Masks the UI elements below it to the shape of its own graphic (an image's picture where its
// alpha shows, its fill, its slicing), through the stencil buffer: round avatars, rounded bars,
// fills that must stay inside a frame. The graphic itself is drawn too unless showMaskGraphic is
// off. Masks nest up to seven deep; RectMask is the cheaper choice for plain rectangles.
#include "engine/core/Component.h"

namespace engine {

class Mask final : public Component {
  OSTRAK_OBJECT(Mask)

 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine

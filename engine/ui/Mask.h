#pragma once
// Masks the UI elements below it to the shape of its own graphic (an image's picture where its
// alpha shows, its fill, its slicing), through the stencil buffer: round avatars, rounded bars,
// fills that must stay inside a frame. The graphic itself is drawn too unless showMaskGraphic is
// off. Masks nest up to seven deep; RectMask is the cheaper choice for plain rectangles.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class SceneObject;

class Mask final : public Component {
  OSTRAK_OBJECT(Mask)

 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

  // Whether a mask above object (not on it) hides the screen point, outside its graphic's
  // rectangle: what a mask hides takes no pointer rays.
  static bool HidesPoint(const SceneObject& object, const Canvas& canvas, glm::vec2 screenPoint);

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine

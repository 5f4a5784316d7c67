#pragma once
// Clips the UI elements below it to its rectangle (as seen on screen): scroll list viewports.
// Clipped-away parts neither draw nor take pointer rays.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class SceneObject;

class RectMask final : public Component {
  OSTRAK_OBJECT(RectMask)

 public:
  // The screen rectangle the masks above object (not on it) leave visible; false when none clips.
  static bool ClipFor(const SceneObject& object, const Canvas& canvas, Rect& clip);
  // This mask's rectangle in target pixels.
  Rect ScreenRect(const Canvas& canvas) const;
};

}  // namespace engine

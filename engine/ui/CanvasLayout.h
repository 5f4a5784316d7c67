#pragma once
// The layout pass: places every root canvas for the current screen, then each element of its tree
// from its RectTransform, parents before children, with layout groups sizing themselves and
// arranging their children on the way down. Runs before pointer hit tests and before drawing.
namespace engine {

class Canvas;

class CanvasLayout {
 public:
  static void UpdateAll();
  static void Update(Canvas& canvas);
};

}  // namespace engine

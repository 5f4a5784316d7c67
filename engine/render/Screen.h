#pragma once
// The size of the drawing surface in pixels. The game is laid out for a 1080 x 2340 portrait
// phone; headless runs use exactly that size, window runs the window's drawable size.
#include <functional>

namespace engine {

class Screen {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 2340;

  static int width();
  static int height();

  // Asks for another screen size, as the debug console does to simulate other phones. A window
  // takes the new aspect within the desktop (its drawable size then becomes the screen size);
  // headless runs take the size as it stands. Sizes below one pixel are refused.
  static void SetResolution(int width, int height);
  // Back to the size the run started with.
  static void ResetResolution();

  // --- back ends ---
  // The size the run starts with (also what ResetResolution returns to).
  static void Configure(int width, int height);
  // The surface's real size after a resize.
  static void SetSize(int width, int height);
  // Installed by the window: asked to realise SetResolution; without one the size changes at once.
  using ResizeHandler = std::function<void(int width, int height)>;
  static void SetResizeHandler(ResizeHandler handler);
};

}  // namespace engine

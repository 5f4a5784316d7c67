#pragma once
// The game's window as the platform gives it: a drawing surface with a current OpenGL 3.3 (ES 3.0
// subset) context, and the platform's events turned into the engine's input (the mouse in screen
// pixels with the origin at the lower left), screen-size changes, focus and pause notices and a
// quit request. The desktop build opens one through SDL (sdl/); a phone build puts its own here.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace engine {

class ImGuiBackend;

class PlatformWindow {
 public:
  virtual ~PlatformWindow() = default;

  // Hands every pending platform event to the engine.
  virtual void PumpEvents() = 0;
  // Shows the finished frame.
  virtual void Present() = 0;
  // Pixels of the drawing surface, and the window's own size in the platform's points.
  virtual glm::ivec2 drawableSize() const = 0;
  virtual glm::ivec2 windowSize() const = 0;
  // Resizes the window to the aspect of width x height, as large as the platform allows.
  virtual void RequestSize(int width, int height) = 0;
  // Called when the player closes the window.
  virtual void SetQuitHandler(std::function<void()> onQuit) = 0;
  // Dear ImGui on this window's events and context (ImGui's context must exist). While
  // wantsEvents answers true, ImGui sees the events first and keeps those it wants from the game.
  virtual std::unique_ptr<ImGuiBackend> StartImGui(std::function<bool()> wantsEvents) = 0;
};

}  // namespace engine

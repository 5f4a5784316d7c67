#pragma once
// The game's window (SDL) with its OpenGL 3.3 core context: portrait, sized to the 1080 x 2340
// reference aspect within the desktop, resizable. It turns the window's events into input (the
// mouse in screen pixels with the origin at the lower left), screen-size changes, focus and pause
// notices, and a quit request when it is closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

class Window {
 public:
  // Opens the window and makes its context current; none, with the reason, when that fails.
  static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PumpEvents();
  void Swap();
  glm::ivec2 drawableSize() const;
  // Resizes the window to the aspect of width x height, as large as the desktop allows.
  void RequestSize(int width, int height);

  // Sees every window event before the engine does (the debug console); returning true keeps the
  // event from the game.
  using EventListener = std::function<bool(const SDL_Event&)>;
  void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
  SDL_Window* handle() const { return window_; }

 private:
  Window() = default;
  void Dispatch(const SDL_Event& event);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::vector<EventListener> listeners_;
};

}  // namespace engine

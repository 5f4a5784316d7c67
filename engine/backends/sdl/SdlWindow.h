#pragma once
// The desktop window through SDL2 with its OpenGL 3.3 core context: portrait, sized to the
// 1080 x 2340 reference aspect within the desktop, resizable.
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/PlatformWindow.h"
#include "engine/core/Expected.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class SdlWindow final : public PlatformWindow {
 public:
  // Sees every window event before the engine does; returning true keeps the event from the game.
  class EventListener {
   public:
    virtual ~EventListener() = default;
    virtual bool OnEvent(const SDL_Event& event) = 0;
  };

  // Opens the window and makes its context current, or says why that fails.
  static Expected<std::unique_ptr<SdlWindow>> Open(const std::string& title);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void PumpEvents() override;
  void Present() override;
  glm::ivec2 drawableSize() const override;
  glm::ivec2 windowSize() const override;
  void RequestSize(int width, int height) override;
  void SetQuitHandler(std::function<void()> onQuit) override { onQuit_ = std::move(onQuit); }
  std::unique_ptr<ImGuiBackend> StartImGui(std::function<bool()> wantsEvents) override;

  void AddEventListener(EventListener& listener) { listeners_.push_back(&listener); }
  void RemoveEventListener(EventListener& listener);
  SDL_Window* handle() const { return window_; }
  void* context() const { return context_; }

 private:
  SdlWindow() = default;
  void Dispatch(const SDL_Event& event);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::function<void()> onQuit_;
  std::vector<EventListener*> listeners_;
};

}  // namespace engine

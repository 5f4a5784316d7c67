#pragma once
// Dear ImGui on an SDL window: ImGui's SDL2 platform half and its OpenGL 3 renderer in the window's
// context. While wantsEvents answers true the window's events go to ImGui first, and those it wants
// (the keyboard while a text field has focus, the mouse over an ImGui window) never reach the game.
#include <functional>

#include "engine/backends/ImGuiBackend.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace engine {

class SdlImGuiBackend final : public ImGuiBackend, private SdlWindow::EventListener {
 public:
  SdlImGuiBackend(SdlWindow& window, std::function<bool()> wantsEvents);
  ~SdlImGuiBackend() override;
  SdlImGuiBackend(const SdlImGuiBackend&) = delete;
  SdlImGuiBackend& operator=(const SdlImGuiBackend&) = delete;

  bool ready() const override { return rendererReady_; }
  void NewFrame() override;
  void RenderDrawData() override;

  // Whether ImGui keeps an event from the game: mouse and touch events when it wants the mouse,
  // keyboard and text events when it wants the keyboard; window and quit events always go on.
  static bool Captures(const SDL_Event& event, bool wantMouse, bool wantKeyboard);

 private:
  bool OnEvent(const SDL_Event& event) override;

  SdlWindow& window_;
  std::function<bool()> wantsEvents_;
  bool rendererReady_ = false;
};

}  // namespace engine

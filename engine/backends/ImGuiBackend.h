#pragma once
// Dear ImGui's platform and renderer halves for one window; made by PlatformWindow::StartImGui and
// gone before ImGui's context is.
namespace engine {

class ImGuiBackend {
 public:
  virtual ~ImGuiBackend() = default;
  // False when the renderer could not start; nothing is drawn then.
  virtual bool ready() const = 0;
  // Around ImGui::NewFrame ... ImGui::Render.
  virtual void NewFrame() = 0;
  virtual void RenderDrawData() = 0;
};

}  // namespace engine

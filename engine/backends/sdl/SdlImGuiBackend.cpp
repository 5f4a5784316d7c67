/*
 * Joins Dear ImGui to an SdlWindow: the constructor starts the platform half, then the renderer,
 * then listens for window events. An ImGui context must exist before that, as none is created
 * here. Each frame, NewFrame belongs before ImGui::NewFrame, and RenderDrawData after
 * ImGui::Render has built the draw data.
 */
#include "engine/backends/sdl/SdlImGuiBackend.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* GLSL_VERSION = "#version 330 core";
}

SdlImGuiBackend::SdlImGuiBackend(SdlWindow& window, std::function<bool()> wantsEvents)
    : window_(window), wantsEvents_(std::move(wantsEvents)) {
  ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
  rendererReady_ = ImGui_ImplOpenGL3_Init(GLSL_VERSION);
  if (!rendererReady_) LogSink::Write(LogSeverity::Error, "ImGui's OpenGL renderer did not start");
  // Registered even if the renderer failed; callers learn of that through ready().
  window_.AddEventListener(*this);
}

SdlImGuiBackend::~SdlImGuiBackend() {
  // Goes first, so the window's list keeps no pointer to an object being torn down.
  window_.RemoveEventListener(*this);
  // The renderer's objects live in the window's context; when that has gone they went with it.
  if (rendererReady_ && SDL_GL_GetCurrentContext() == window_.context()) ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
}

void SdlImGuiBackend::NewFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
}

void SdlImGuiBackend::RenderDrawData() { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); }

bool SdlImGuiBackend::Captures(const SDL_Event& event, bool wantMouse, bool wantKeyboard) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return wantMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return wantKeyboard;
    default:
      return false;
  }
}

bool SdlImGuiBackend::OnEvent(const SDL_Event& event) {
  // Unwanted, ImGui is left alone, so nothing typed meanwhile piles up for it.
  if (!wantsEvents_()) return false;
  // ImGui gets the event even when the game will too. The capture flags read next were worked out
  // in ImGui's last NewFrame, so they describe that frame.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  return Captures(event, io.WantCaptureMouse, io.WantCaptureKeyboard);
}

}  // namespace engine

#include "engine/debug/DebugConsoleOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/GraphicsRuntime.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// The game's own base font, so the console's words look like the rest of the game.
constexpr const char* FONT = "Fonts/DejaVuSans.ttf";
constexpr const char* GLSL_VERSION = "#version 330 core";

DebugConsoleOverlay* attached = nullptr;

// About 46 lines of text fit the window's height: readable on a phone-shaped window of any size.
float FontSizeFor(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return std::clamp(std::round(static_cast<float>(height) / 46.0f), 14.0f, 40.0f);
}

}  // namespace

void DebugConsoleOverlay::Attach(DebugConsole& console) {
  GraphicsRuntime* runtime = GraphicsRuntime::current();
  if (!runtime || !runtime->window()) return;
  if (!attached || attached->runtime_ != runtime) {
    std::shared_ptr<DebugConsoleOverlay> overlay(new DebugConsoleOverlay(*runtime, runtime->window()->handle()));
    const std::weak_ptr<DebugConsoleOverlay> weak = overlay;
    runtime->window()->AddEventListener([weak](const SDL_Event& event) {
      const auto alive = weak.lock();
      return alive && alive->OnEvent(event);
    });
    runtime->AddOverlay([overlay] { overlay->Draw(); });
    attached = overlay.get();
  }
  attached->consoles_.push_back(std::make_unique<Drawn>(Drawn{Ref<DebugConsole>(&console), {}}));
}

DebugConsoleOverlay::DebugConsoleOverlay(GraphicsRuntime& runtime, SDL_Window* window) : runtime_(&runtime) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the console's layout is worth keeping between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  const float fontSize = FontSizeFor(window);
  const std::filesystem::path font = Assets::FullPath(FONT);
  std::error_code error;
  if (std::filesystem::is_regular_file(font, error)) {
    io.Fonts->AddFontFromFileTTF(font.string().c_str(), fontSize);
  } else {
    LogSink::Write(LogSeverity::Warning, "debug console: no " + font.string() + "; using ImGui's own font");
    ImFontConfig config;
    config.SizePixels = fontSize;
    io.Fonts->AddFontDefault(&config);
  }
  DebugConsolePanel::ApplyStyle(fontSize / 16.0f);
  context_ = SDL_GL_GetCurrentContext();
  ImGui_ImplSDL2_InitForOpenGL(window, context_);
  rendererReady_ = ImGui_ImplOpenGL3_Init(GLSL_VERSION);
  if (!rendererReady_) LogSink::Write(LogSeverity::Error, "debug console: ImGui's OpenGL renderer did not start");
}

DebugConsoleOverlay::~DebugConsoleOverlay() {
  if (attached == this) attached = nullptr;
  // The renderer's objects live in the window's context; when that has gone they went with it.
  if (rendererReady_ && SDL_GL_GetCurrentContext() == context_) ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsoleOverlay::Captures(const SDL_Event& event, bool wantMouse, bool wantKeyboard) {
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

bool DebugConsoleOverlay::AnyOpen() {
  std::erase_if(consoles_, [](const std::unique_ptr<Drawn>& drawn) { return !drawn->console; });
  return std::any_of(consoles_.begin(), consoles_.end(), [](const std::unique_ptr<Drawn>& drawn) {
    return drawn->console->form() != DebugConsole::Form::CLOSED && drawn->console->isActiveAndEnabled();
  });
}

bool DebugConsoleOverlay::OnEvent(const SDL_Event& event) {
  // A closed console leaves ImGui alone, so nothing typed meanwhile piles up for it.
  if (!AnyOpen()) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  return Captures(event, io.WantCaptureMouse, io.WantCaptureKeyboard);
}

void DebugConsoleOverlay::Draw() {
  if (!rendererReady_ || !AnyOpen()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // By index: a command run from a console may make another console, which joins the list.
  for (size_t index = 0; index < consoles_.size(); ++index) {
    Drawn& drawn = *consoles_[index];
    if (DebugConsole* console = drawn.console.get(); console && console->isActiveAndEnabled())
      drawn.panel.Draw(*console);
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine

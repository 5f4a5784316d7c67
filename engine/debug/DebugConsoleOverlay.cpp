#include "engine/debug/DebugConsoleOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/app/GraphicsRuntime.h"
#include "engine/backends/ImGuiBackend.h"
#include "engine/backends/PlatformWindow.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"

namespace engine {
namespace {

// The game's own base font, so the console's words look like the rest of the game.
constexpr const char* FONT = "Fonts/DejaVuSans.ttf";

DebugConsoleOverlay* attached = nullptr;

// About 46 lines of text fit the window's height: readable on a phone-shaped window of any size.
float FontSizeFor(const PlatformWindow& window) {
  return std::clamp(std::round(static_cast<float>(window.windowSize().y) / 46.0f), 14.0f, 40.0f);
}

}  // namespace

void DebugConsoleOverlay::Attach(DebugConsole& console) {
  GraphicsRuntime* runtime = GraphicsRuntime::current();
  if (!runtime || !runtime->window()) return;
  if (!attached || attached->runtime_ != runtime) {
    std::shared_ptr<DebugConsoleOverlay> overlay(new DebugConsoleOverlay(*runtime, *runtime->window()));
    runtime->AddOverlay([overlay] { overlay->Draw(); });
    attached = overlay.get();
  }
  attached->consoles_.push_back(std::make_unique<Drawn>(Drawn{Ref<DebugConsole>(&console), {}}));
}

DebugConsoleOverlay::DebugConsoleOverlay(GraphicsRuntime& runtime, PlatformWindow& window) : runtime_(&runtime) {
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
  // A closed console leaves ImGui alone, so nothing typed meanwhile piles up for it.
  backend_ = window.StartImGui([this] { return AnyOpen(); });
}

DebugConsoleOverlay::~DebugConsoleOverlay() {
  if (attached == this) attached = nullptr;
  backend_.reset();
  ImGui::DestroyContext();
}

bool DebugConsoleOverlay::AnyOpen() {
  std::erase_if(consoles_, [](const std::unique_ptr<Drawn>& drawn) { return !drawn->console; });
  return std::any_of(consoles_.begin(), consoles_.end(), [](const std::unique_ptr<Drawn>& drawn) {
    return drawn->console->form() != DebugConsole::Form::CLOSED && drawn->console->isActiveAndEnabled();
  });
}

void DebugConsoleOverlay::Draw() {
  if (!backend_->ready() || !AnyOpen()) return;
  backend_->NewFrame();
  ImGui::NewFrame();
  // By index: a command run from a console may make another console, which joins the list.
  for (size_t index = 0; index < consoles_.size(); ++index) {
    Drawn& drawn = *consoles_[index];
    if (DebugConsole* console = drawn.console.get(); console && console->isActiveAndEnabled())
      drawn.panel.Draw(*console);
  }
  ImGui::Render();
  backend_->RenderDrawData();
}

}  // namespace engine

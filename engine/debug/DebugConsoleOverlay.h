#pragma once
// Draws the debug consoles over the game in a window run: Dear ImGui on the window's events and
// OpenGL context (the window's ImGuiBackend), drawn after each finished frame
// (GraphicsRuntime::AddOverlay). While a console is open, the window's events go to ImGui first,
// and those it wants (the keyboard while the command line has focus, the mouse over the console)
// never reach the game. Headless runs draw nothing and keep no ImGui state; the consoles still run
// their commands.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/debug/DebugConsolePanel.h"

namespace engine {

class DebugConsole;
class GraphicsRuntime;
class ImGuiBackend;
class PlatformWindow;

class DebugConsoleOverlay {
 public:
  // Draws the console in the running window from now on; nothing when headless.
  static void Attach(DebugConsole& console);

  ~DebugConsoleOverlay();
  DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
  DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

 private:
  struct Drawn {
    Ref<DebugConsole> console;
    DebugConsolePanel panel;
  };

  DebugConsoleOverlay(GraphicsRuntime& runtime, PlatformWindow& window);
  bool AnyOpen();
  void Draw();

  GraphicsRuntime* runtime_;
  std::unique_ptr<ImGuiBackend> backend_;
  // Held by pointer: a panel keeps its place while a command it runs adds a console.
  std::vector<std::unique_ptr<Drawn>> consoles_;
};

}  // namespace engine

#pragma once
// Draws the debug consoles over the game in a window run: Dear ImGui on the window's SDL events
// and OpenGL context, drawn after each finished frame (GraphicsRuntime::AddOverlay). While a
// console is open, the window's events go to ImGui first, and those it wants (the keyboard while
// the command line has focus, the mouse over the console) never reach the game. Headless runs
// draw nothing and keep no ImGui state; the consoles still run their commands.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/debug/DebugConsolePanel.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class DebugConsole;
class GraphicsRuntime;

class DebugConsoleOverlay {
 public:
  // Draws the console in the running window from now on; nothing when headless.
  static void Attach(DebugConsole& console);

  // Whether ImGui keeps an event from the game: mouse and touch events when it wants the mouse,
  // keyboard and text events when it wants the keyboard; window and quit events always go on.
  static bool Captures(const SDL_Event& event, bool wantMouse, bool wantKeyboard);

  ~DebugConsoleOverlay();
  DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
  DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

 private:
  struct Drawn {
    Ref<DebugConsole> console;
    DebugConsolePanel panel;
  };

  DebugConsoleOverlay(GraphicsRuntime& runtime, SDL_Window* window);
  bool AnyOpen();
  bool OnEvent(const SDL_Event& event);
  void Draw();

  GraphicsRuntime* runtime_;
  void* context_ = nullptr;  // the GL context ImGui's renderer was made in
  bool rendererReady_ = false;
  // Held by pointer: a panel keeps its place while a command it runs adds a console.
  std::vector<std::unique_ptr<Drawn>> consoles_;
};

}  // namespace engine

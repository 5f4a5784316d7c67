#pragma once
// What the debug console looks like, drawn with Dear ImGui into the current ImGui frame (between
// ImGui::NewFrame and ImGui::Render): the small form keeps a few lines of output and the command
// line at the top of the screen, with one button per command stacked beneath it (along the right
// edge when the console asks); the full form covers the screen with the whole output and the list
// of commands. Enter runs the typed line, Up and Down walk the lines typed before, Tab completes a
// command's name, Escape closes the console. It needs no window: tests drive it in a bare ImGui
// context.
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace engine {

class DebugConsole;

class DebugConsolePanel {
 public:
  // Lines of output the small form shows above its command line.
  static constexpr int SMALL_FORM_LINES = 4;
  static constexpr size_t MAX_HISTORY = 50;
  // The ImGui names of the console's window and of its column of buttons.
  static constexpr const char* WINDOW_NAME = "Debug console###DebugConsole";
  static constexpr const char* BUTTONS_NAME = "##DebugConsoleButtons";

  // The console's colours and roundings, with sizes in proportion to the font's scale.
  static void ApplyStyle(float scale);

  // Draws the console in its current form; nothing while it is closed.
  void Draw(DebugConsole& console);

  // The line being typed.
  const std::string& commandLine() const { return input_; }
  // Lines run from the command line, oldest first.
  const std::vector<std::string>& history() const { return history_; }

 private:
  void DrawOutput(const DebugConsole& console, float height);
  void DrawCommandList(DebugConsole& console, float height);
  void DrawCommandLine(DebugConsole& console, bool full);
  void DrawButtons(DebugConsole& console, float top);
  void Run(DebugConsole& console, const std::string& line);
  // Runs a command that needs nothing typed; puts the name of one that needs arguments on the
  // command line instead.
  void Choose(DebugConsole& console, const std::string& name, int minArguments);
  static int OnInputEvent(ImGuiInputTextCallbackData* data);
  void CompleteName(ImGuiInputTextCallbackData& data);
  void WalkHistory(ImGuiInputTextCallbackData& data, bool older);

  DebugConsole* drawing_ = nullptr;  // the console of the current Draw, for the input callback
  std::string input_;
  std::vector<std::string> history_;
  // Position in history_ while walking it; history_.size() is the fresh line.
  size_t historyCursor_ = 0;
  bool focusInput_ = true;
  // A chosen command's name was put on the command line: the cursor goes after it.
  bool cursorToEnd_ = false;
  bool wasOpen_ = false;
  size_t linesSeen_ = 0;
};

}  // namespace engine

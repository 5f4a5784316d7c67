/*
 * Draws one console per ImGui frame and turns clicks, keys and typed text into calls on it. Draw
 * lays out the output, the command list in the full form, the command line and, in the small form,
 * the buttons. A typed line passes through Run into the history and on to DebugConsole::Execute; a
 * clicked command goes through Choose, which runs it or puts its name on the command line. Small
 * flags such as focusInput_ and cursorToEnd_ carry requests to the place, often a frame later,
 * where ImGui can act on them.
 */
#include "engine/debug/DebugConsolePanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/debug/DebugConsole.h"

namespace engine {
namespace {

// The game's deep blue family, so the console reads as part of the game rather than a tool.
const ImVec4 PANEL{0.08f, 0.11f, 0.22f, 0.94f};
const ImVec4 TITLE{0.15f, 0.20f, 0.36f, 1.0f};
const ImVec4 WELL{0.04f, 0.06f, 0.13f, 0.90f};
const ImVec4 FIELD{0.19f, 0.25f, 0.44f, 1.0f};
const ImVec4 BUTTON{0.25f, 0.47f, 0.88f, 0.95f};
const ImVec4 BUTTON_HOVERED{0.36f, 0.58f, 0.97f, 1.0f};
const ImVec4 BUTTON_ACTIVE{0.18f, 0.37f, 0.75f, 1.0f};
const ImVec4 TEXT{0.95f, 0.96f, 1.0f, 1.0f};
const ImVec4 QUIET_TEXT{0.62f, 0.68f, 0.84f, 1.0f};
// The typed lines echoed in the output, so a reader finds where each answer starts.
const ImVec4 ECHO{0.55f, 0.80f, 1.0f, 1.0f};

// Must match what DebugConsole::Execute writes before a typed line, or echoes lose their colour.
constexpr const char* ECHO_PREFIX = "> ";

// Strips spaces and tabs at both ends. A blank line gives an empty string, which Run takes as
// nothing to run.
std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last - first + 1);
}

// Needs at least one word, which CompleteName makes sure of. Each word can only shorten the
// prefix: "spawn" and "speed" leave "sp".
std::string CommonPrefix(const std::vector<std::string>& words) {
  std::string prefix = words.front();
  for (const std::string& word : words) {
    size_t length = 0;
    while (length < prefix.size() && length < word.size() && prefix[length] == word[length]) ++length;
    prefix.resize(length);
  }
  return prefix;
}

// One to one gives "1 arg", zero to two gives "0-2 args", and a command without arguments gives an
// empty string, which the list leaves out.
std::string ArgumentRange(const DebugConsole::Command& command) {
  if (command.maxArguments == 0) return "";
  const std::string count = command.minArguments == command.maxArguments
                                ? std::to_string(command.minArguments)
                                : std::to_string(command.minArguments) + "-" + std::to_string(command.maxArguments);
  return count + (command.maxArguments == 1 ? " arg" : " args");
}

// A fortieth of the shorter side, in whole pixels: 18 on a 720 by 1280 display.
float Margin() {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  return std::round(std::min(display.x, display.y) * 0.025f);
}

}  // namespace

void DebugConsolePanel::ApplyStyle(float scale) {
  // Starts from a fresh style rather than the current one, so applying it twice does not scale the
  // sizes twice.
  ImGuiStyle style;
  ImGui::StyleColorsDark(&style);
  style.WindowRounding = 14;
  style.ChildRounding = 10;
  style.FrameRounding = 10;
  style.PopupRounding = 10;
  style.ScrollbarRounding = 10;
  style.GrabRounding = 10;
  style.TabRounding = 10;
  style.WindowBorderSize = 0;
  style.ChildBorderSize = 0;
  style.PopupBorderSize = 0;
  style.WindowPadding = {14, 12};
  style.FramePadding = {12, 7};
  style.ItemSpacing = {10, 8};
  style.CellPadding = {8, 5};
  style.ScrollbarSize = 12;
  style.WindowTitleAlign = {0.5f, 0.5f};
  ImVec4* colors = style.Colors;
  colors[ImGuiCol_Text] = TEXT;
  colors[ImGuiCol_TextDisabled] = QUIET_TEXT;
  colors[ImGuiCol_WindowBg] = PANEL;
  colors[ImGuiCol_ChildBg] = WELL;
  colors[ImGuiCol_PopupBg] = PANEL;
  colors[ImGuiCol_TitleBg] = TITLE;
  colors[ImGuiCol_TitleBgActive] = TITLE;
  colors[ImGuiCol_TitleBgCollapsed] = TITLE;
  colors[ImGuiCol_FrameBg] = FIELD;
  colors[ImGuiCol_FrameBgHovered] = {0.23f, 0.30f, 0.52f, 1.0f};
  colors[ImGuiCol_FrameBgActive] = {0.26f, 0.34f, 0.58f, 1.0f};
  colors[ImGuiCol_Button] = BUTTON;
  colors[ImGuiCol_ButtonHovered] = BUTTON_HOVERED;
  colors[ImGuiCol_ButtonActive] = BUTTON_ACTIVE;
  colors[ImGuiCol_Header] = {0.25f, 0.47f, 0.88f, 0.35f};
  colors[ImGuiCol_HeaderHovered] = {0.36f, 0.58f, 0.97f, 0.55f};
  colors[ImGuiCol_HeaderActive] = BUTTON_ACTIVE;
  colors[ImGuiCol_Separator] = {0.30f, 0.36f, 0.56f, 1.0f};
  colors[ImGuiCol_ScrollbarBg] = {0, 0, 0, 0};
  colors[ImGuiCol_ScrollbarGrab] = {0.33f, 0.40f, 0.62f, 1.0f};
  colors[ImGuiCol_TableRowBg] = {0, 0, 0, 0};
  colors[ImGuiCol_TableRowBgAlt] = {1, 1, 1, 0.04f};
  colors[ImGuiCol_NavHighlight] = BUTTON_HOVERED;
  // Scaling comes after the sizes are set, since it multiplies whatever they hold at that moment.
  style.ScaleAllSizes(scale);
  ImGui::GetStyle() = style;
}

void DebugConsolePanel::Draw(DebugConsole& console) {
  // Read once, so a change of form made while drawing shows from the next Draw and this frame's
  // layout stays consistent.
  const DebugConsole::Form form = console.form();
  if (form == DebugConsole::Form::CLOSED) {
    wasOpen_ = false;
    return;
  }
  if (!wasOpen_) {
    // Opening puts the cursor on the command line and the newest output in view.
    wasOpen_ = true;
    focusInput_ = true;
    // No real line count equals this value, so DrawOutput sees a difference and scrolls to the
    // end.
    linesSeen_ = static_cast<size_t>(-1);
  }
  // OnInputEvent receives only the panel, so Tab completion finds its console here. It is set just
  // for the time the window is being drawn.
  drawing_ = &console;
  const bool full = form == DebugConsole::Form::FULL;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const ImGuiStyle& style = ImGui::GetStyle();
  const float margin = Margin();
  // Position and size are set every frame, so the console follows a resized display.
  ImGui::SetNextWindowPos({margin, margin}, ImGuiCond_Always);
  // Height 0 fits the small form to its contents.
  ImGui::SetNextWindowSize({display.x - 2 * margin, full ? display.y - 2 * margin : 0.0f}, ImGuiCond_Always);
  bool open = true;
  float bottom = margin;
  constexpr ImGuiWindowFlags WINDOW_FLAGS = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                            ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin(WINDOW_NAME, &open, WINDOW_FLAGS)) {
    const float commandLineHeight = ImGui::GetFrameHeightWithSpacing();
    if (full) {
      const float rowHeight = ImGui::GetTextLineHeight() + 2 * style.CellPadding.y;
      const float listNeeds = static_cast<float>(console.commands().size()) * rowHeight + 2 * style.WindowPadding.y;
      // What the output and the list share once the command line, the "Commands" caption and the
      // gaps are taken off.
      const float room = ImGui::GetContentRegionAvail().y - commandLineHeight - ImGui::GetTextLineHeightWithSpacing() -
                         2 * style.ItemSpacing.y;
      // The list takes what it needs up to 45% of the room, and the output gets the rest. With
      // 1000 pixels of room, a list needing 600 gets 450 and scrolls, while one needing 150 gets
      // 150 and leaves 850.
      const float listHeight = std::min(listNeeds, room * 0.45f);
      DrawOutput(console, room - listHeight);
      ImGui::TextDisabled("Commands");
      DrawCommandList(console, listHeight);
    } else {
      DrawOutput(console, SMALL_FORM_LINES * ImGui::GetTextLineHeightWithSpacing() + 2 * style.WindowPadding.y);
    }
    DrawCommandLine(console, full);
    // Escape counts only while the console or one of its child areas has focus.
    if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
      open = false;
  }
  bottom = ImGui::GetWindowPos().y + ImGui::GetWindowSize().y;
  // ImGui wants End after every Begin, even one that returned false, so it stands outside the if.
  ImGui::End();
  drawing_ = nullptr;
  if (!open) {
    console.Close();
    // Reset here as well as in the closed branch: if the console is opened again before the next
    // Draw, that branch never runs and the cursor would not return to the command line.
    wasOpen_ = false;
    return;
  }
  // The full form lists the commands itself and leaves no room for buttons beside it.
  if (!full && console.showGUIButtons) DrawButtons(console, bottom + margin);
}

void DebugConsolePanel::DrawOutput(const DebugConsole& console, float height) {
  // ImGui reads a child height of zero or less as "fill the remaining space", so a cramped window
  // still asks for one line of text.
  ImGui::BeginChild("##output", {0, std::max(height, ImGui::GetTextLineHeight())}, false);
  ImGui::PushTextWrapPos(0.0f);
  for (const std::string& line : console.lines()) {
    const bool echo = line.rfind(ECHO_PREFIX, 0) == 0;
    if (echo) ImGui::PushStyleColor(ImGuiCol_Text, ECHO);
    // Drawn unformatted, since output may contain percent signs.
    ImGui::TextUnformatted(line.c_str(), line.c_str() + line.size());
    if (echo) ImGui::PopStyleColor();
  }
  ImGui::PopTextWrapPos();
  // Scrolls only when something new was written, so a reader can scroll back in between. The
  // running total is compared because lines().size() stays at MAX_LINES once the list is full.
  if (linesSeen_ != console.linesWritten()) {
    ImGui::SetScrollHereY(1.0f);
    linesSeen_ = console.linesWritten();
  }
  ImGui::EndChild();
}

void DebugConsolePanel::DrawCommandList(DebugConsole& console, float height) {
  ImGui::BeginChild("##commands", {0, height}, false);
  constexpr ImGuiTableFlags TABLE_FLAGS = ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp;
  if (ImGui::BeginTable("##commandTable", 2, TABLE_FLAGS)) {
    ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("help", ImGuiTableColumnFlags_WidthStretch);
    // Copied: a chosen command may register others and so change the list under the loop.
    const std::vector<DebugConsole::Command> commands = console.commands();
    for (const DebugConsole::Command& command : commands) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      // Spanning both columns makes a click on the help text choose the command too.
      if (ImGui::Selectable(command.name.c_str(), false, ImGuiSelectableFlags_SpanAllColumns))
        Choose(console, command.name, command.minArguments);
      ImGui::TableSetColumnIndex(1);
      ImGui::TextUnformatted(command.help.c_str());
      if (const std::string range = ArgumentRange(command); !range.empty()) {
        ImGui::SameLine();
        ImGui::TextDisabled("(%s)", range.c_str());
      }
    }
    ImGui::EndTable();
  }
  ImGui::EndChild();
}

void DebugConsolePanel::DrawCommandLine(DebugConsole& console, bool full) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const char* toggle = full ? "Small" : "Full";
  const float toggleWidth = ImGui::CalcTextSize(toggle).x + 2 * style.FramePadding.x;
  // Leaves exactly the toggle button and one gap to the right of the field.
  ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - toggleWidth - style.ItemSpacing.x);
  if (focusInput_) {
    // Gives focus to the next widget, so it has to stand directly before the input field. The flag
    // is cleared so that focus is taken once and not held every frame.
    ImGui::SetKeyboardFocusHere();
    focusInput_ = false;
  }
  constexpr ImGuiInputTextFlags INPUT_FLAGS = ImGuiInputTextFlags_EnterReturnsTrue |
                                              ImGuiInputTextFlags_CallbackCompletion |
                                              ImGuiInputTextFlags_CallbackHistory | ImGuiInputTextFlags_CallbackAlways;
  // Returns true only on Enter. Passing this as user data is how the static callback gets back to
  // the panel.
  if (ImGui::InputTextWithHint("##commandLine", "Command, or help", &input_, INPUT_FLAGS, &OnInputEvent, this)) {
    // Copied because the field is emptied before the line is run.
    const std::string line = input_;
    input_.clear();
    // Enter leaves the field; the next line is typed straight away.
    focusInput_ = true;
    Run(console, line);
  }
  ImGui::SameLine();
  if (ImGui::Button(toggle, {toggleWidth, 0}))
    console.Open(full ? DebugConsole::Form::SMALL : DebugConsole::Form::FULL);
}

void DebugConsolePanel::DrawButtons(DebugConsole& console, float top) {
  // Copied: a pressed command may register others and so change the list under the loop.
  const std::vector<DebugConsole::Command> commands = console.commands();
  if (commands.empty()) return;
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float margin = Margin();
  // Finger-sized, all as wide as the longest name.
  float width = 4 * ImGui::GetFontSize();
  for (const DebugConsole::Command& command : commands)
    width = std::max(width, ImGui::CalcTextSize(command.name.c_str()).x + 2 * style.FramePadding.x);
  const float height = std::round(ImGui::GetFrameHeight() * 1.15f);
  // As many rows as fit beneath the console; further columns grow towards the middle.
  const float spacing = std::round(style.ItemSpacing.y * 0.75f);
  const float room = display.y - top - margin;
  // Rows of buttons have one gap fewer than buttons, hence the added spacing. With 300 of room,
  // height 40 and spacing 6, 306 / 46 gives 6 rows. The minimum of one also keeps the next
  // division from dividing by zero.
  const size_t rows = std::max<size_t>(1, static_cast<size_t>((room + spacing) / (height + spacing)));
  // Both divisions round up. 14 commands in at most 6 rows need 3 columns, and 3 columns need only
  // 5 rows, so the columns hold 5, 5 and 4 instead of 6, 6 and 2.
  const size_t columns = (commands.size() + rows - 1) / rows;
  const size_t rowsUsed = (commands.size() + columns - 1) / columns;

  const bool right = console.rightAlignButtons;
  // The pivot is the window's own top right corner when aligned right, so extra columns widen it
  // to the left.
  ImGui::SetNextWindowPos({right ? display.x - margin : margin, top}, ImGuiCond_Always, {right ? 1.0f : 0.0f, 0.0f});
  constexpr ImGuiWindowFlags BUTTON_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                            ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  // Begin reads the padding, so this is pushed before it and popped after End. The item spacing is
  // pushed and popped inside the window.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  if (ImGui::Begin(BUTTONS_NAME, nullptr, BUTTON_FLAGS)) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {style.ItemSpacing.x, spacing});
    for (size_t row = 0; row < rowsUsed; ++row) {
      for (size_t column = 0; column < columns; ++column) {
        // Names run down each column, although ImGui lays the buttons out row by row. With 5 rows,
        // row 1 shows commands 1, 6 and 11.
        const size_t index = column * rowsUsed + row;
        // A later column has a higher index still, so the row ends here.
        if (index >= commands.size()) break;
        if (column > 0) ImGui::SameLine();
        const DebugConsole::Command& command = commands[index];
        if (ImGui::Button(command.name.c_str(), {width, height})) Choose(console, command.name, command.minArguments);
        if (ImGui::IsItemHovered() && !command.help.empty()) ImGui::SetTooltip("%s", command.help.c_str());
      }
    }
    ImGui::PopStyleVar();
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

void DebugConsolePanel::Run(DebugConsole& console, const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (trimmed.empty()) return;
  // Only a repeat of the last line is left out. The line is stored before it runs, so a mistyped
  // command can be recalled and corrected.
  if (history_.empty() || history_.back() != trimmed) history_.push_back(trimmed);
  if (history_.size() > MAX_HISTORY) history_.erase(history_.begin());
  // Set after the trim, which changes the size. The first Up then recalls the line just run.
  historyCursor_ = history_.size();
  console.Execute(trimmed);
}

void DebugConsolePanel::Choose(DebugConsole& console, const std::string& name, int minArguments) {
  // A command whose arguments are all optional also runs at once, with none. Choosing bypasses
  // Run, so nothing is added to the history.
  if (minArguments == 0) {
    console.Execute(name);
    return;
  }
  // Replaces whatever was being typed. The list is drawn before the command line and the buttons
  // after it, so a button's name appears in the next frame.
  input_ = name + " ";
  focusInput_ = true;
  cursorToEnd_ = true;
}

int DebugConsolePanel::OnInputEvent(ImGuiInputTextCallbackData* data) {
  auto& panel = *static_cast<DebugConsolePanel*>(data->UserData);
  switch (data->EventFlag) {
    case ImGuiInputTextFlags_CallbackCompletion:
      panel.CompleteName(*data);
      break;
    case ImGuiInputTextFlags_CallbackHistory:
      panel.WalkHistory(*data, data->EventKey == ImGuiKey_UpArrow);
      break;
    case ImGuiInputTextFlags_CallbackAlways:
      // ImGui makes this call only while the field is active, so the request waits until the focus
      // has arrived. Collapsing the selection keeps the next key from replacing the name.
      if (panel.cursorToEnd_) {
        data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
        panel.cursorToEnd_ = false;
      }
      break;
    default:
      break;
  }
  return 0;
}

void DebugConsolePanel::CompleteName(ImGuiInputTextCallbackData& data) {
  // Only the text before the cursor is completed; what follows it stays.
  const std::string typed(data.Buf, static_cast<size_t>(data.CursorPos));
  // Only the command's name is completed; its arguments are the tester's.
  if (!drawing_ || typed.find(' ') != std::string::npos) return;
  std::vector<std::string> matches;
  for (const DebugConsole::Command& command : drawing_->commands())
    if (command.name.rfind(typed, 0) == 0) matches.push_back(command.name);
  if (matches.empty()) return;
  // A single match gets a trailing space, ready for arguments. Several matches extend as far as
  // they agree: "s" with "spawn" and "speed" becomes "sp".
  const std::string completed = matches.size() == 1 ? matches.front() + " " : CommonPrefix(matches);
  if (completed.size() > typed.size()) {
    // Edits inside the callback go through ImGui's own functions, which keep its text length and
    // cursor right.
    data.DeleteChars(0, data.CursorPos);
    data.InsertChars(0, completed.c_str());
    return;
  }
  // Nothing more can be added, so the candidates are listed in the output: a second Tab on "sp"
  // prints "spawn  speed".
  std::string candidates;
  for (const std::string& match : matches) candidates += (candidates.empty() ? "" : "  ") + match;
  drawing_->Log(candidates);
}

void DebugConsolePanel::WalkHistory(ImGuiInputTextCallbackData& data, bool older) {
  if (history_.empty()) return;
  // With three lines stored the cursor rests at 3: Up goes to 2, the newest line, and Down returns
  // to 3. At either end the key does nothing.
  if (older && historyCursor_ > 0)
    --historyCursor_;
  else if (!older && historyCursor_ < history_.size())
    ++historyCursor_;
  else
    return;
  // Past the newest line the field becomes empty. The conditional yields a copy, which the
  // reference keeps alive.
  const std::string& recalled = historyCursor_ < history_.size() ? history_[historyCursor_] : std::string();
  data.DeleteChars(0, data.BufTextLen);
  data.InsertChars(0, recalled.c_str());
}

}  // namespace engine

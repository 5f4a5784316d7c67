// The console as a tester uses it, driven through a bare ImGui context (no window needed): typed
// lines run on Enter, earlier lines come back with Up, names complete with Tab, the on-screen
// buttons run commands or put them on the command line, and Escape closes it.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugConsoleOverlay.h"
#include "engine/debug/DebugConsolePanel.h"

namespace {

using Form = engine::DebugConsole::Form;

const ImVec2 DISPLAY{540, 1170};

// Each test acts through Type, Press and Click, which feed ImGui's input state and then run frames
// so the panel can react. Results are read back from the panel's command line, the console's lines
// and form, and the calls recorded by the registered commands.
class DebugConsolePanelTest : public ::testing::Test {
 protected:
  DebugConsolePanelTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no file name ImGui neither loads nor saves window settings, so a layout from an earlier
    // run cannot shift the windows measured here.
    io.IniFilename = nullptr;
    io.DisplaySize = DISPLAY;
    io.DeltaTime = 1.0f / 60;
    // Maps each key to its own index, which lets Press write KeysDown[key] directly.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the font atlas, which must exist before the first NewFrame. The
    // pixels themselves are not used.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    engine::DebugConsolePanel::ApplyStyle(1.0f);

    console = engine::SceneObject::Create("Terminal")->AddComponent<engine::DebugConsole>();
    // Makes a callback that logs its name and arguments joined by spaces, such as "goto PinPull_2
    // 7". The name is captured by value because the parameter is gone by the time the command
    // runs.
    const auto record = [this](const std::string& name) {
      return [this, name](const engine::DebugConsole::Arguments& args) {
        std::string call = name;
        for (size_t i = 0; i < args.size(); ++i) call += " " + args.String(i);
        calls.push_back(call);
      };
    };
    // The two numbers are the fewest and most arguments. The minimum of 1 is what makes the button
    // for goto wait, and the shared "go" with go_home is what the completion test depends on.
    console->RegisterCommand("goto", record("goto"), 1, 2, "Go to level");
    console->RegisterCommand("go_home", record("go_home"), 0, 0, "Back to the first level");
    console->RegisterCommand("next", record("next"), 0, 0, "Go to next level");
  }

  // This body runs before the members are destroyed, so the context goes first, then the panel,
  // then the world.
  ~DebugConsolePanelTest() override { ImGui::DestroyContext(); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ImGui::NewFrame();
      panel.Draw(*console);
      ImGui::Render();
    }
  }

  void Open(Form form) {
    console->Open(form);
    Frames(3);  // focus on the command line lands on the following frame
  }

  // The characters are queued and taken up by the next frame. They reach the command line only if
  // it already has focus, so Open must come first.
  void Type(const char* text) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    Frames();
  }

  // The key is down for one frame, too short to repeat, and then released so that a second Press
  // of the same key counts as a new one.
  void Press(ImGuiKey key) {
    ImGui::GetIO().KeysDown[key] = true;
    Frames();
    ImGui::GetIO().KeysDown[key] = false;
    Frames(2);
  }

  // The pointer arrives a frame before the button goes down so the item is already hovered, and
  // ImGui buttons normally fire on release. The last frames let the result of the click show.
  void Click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    Frames();
    io.MouseDown[0] = true;
    Frames();
    io.MouseDown[0] = false;
    Frames(3);
  }

  // ImGui keeps windows it has drawn before, so finding one by name does not mean it is showing.
  // WasActive is set from the previous frame when a new one starts, so a window needs two frames
  // to appear here or to vanish.
  static ImGuiWindow* Window(const char* name) {
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window && window->WasActive ? window : nullptr;
  }

  // The centre of the on-screen button of the command at index (one column, registration order).
  ImVec2 ButtonCentre(size_t index) const {
    // With four commands in a window 200 high starting at y 100, the pitch is 50 and index 1 is
    // centred at 100 + 1.5 * 50 = 175.
    const ImGuiWindow* buttons = Window(engine::DebugConsolePanel::BUTTONS_NAME);
    EXPECT_NE(buttons, nullptr);
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so the null case returns by hand.
    if (!buttons) return {};
    // Evenly spaced: the gaps between buttons are small beside the buttons themselves.
    const float pitch = buttons->Size.y / static_cast<float>(console->commands().size());
    return {buttons->Pos.x + buttons->Size.x / 2, buttons->Pos.y + (static_cast<float>(index) + 0.5f) * pitch};
  }

  size_t IndexOf(const std::string& name) const {
    const auto& commands = console->commands();
    for (size_t i = 0; i < commands.size(); ++i)
      if (commands[i].name == name) return i;
    // Records the failure but carries on, so the caller still gets index 0.
    ADD_FAILURE() << "no command " << name;
    return 0;
  }

  engine::World world;
  engine::DebugConsole* console = nullptr;
  engine::DebugConsolePanel panel;
  std::vector<std::string> calls;
};

TEST_F(DebugConsolePanelTest, EnterRunsTheTypedLineAndTheNextLineIsTypedStraightAway) {
  Open(Form::SMALL);
  Type("goto PinPull_2 7");
  Press(ImGuiKey_Enter);
  EXPECT_EQ(panel.commandLine(), "");
  // Nothing is clicked or reopened in between, so this line arrives only if the command line kept
  // its focus after Enter.
  Type("next");
  Press(ImGuiKey_Enter);
  EXPECT_EQ(calls, (std::vector<std::string>{"goto PinPull_2 7", "next"}));
  EXPECT_EQ(console->lines().front(), "> goto PinPull_2 7") << "typed lines are echoed in the output";
}

TEST_F(DebugConsolePanelTest, UpAndDownWalkTheLinesTypedBefore) {
  Open(Form::SMALL);
  for (const char* line : {"goto A", "next", "next"}) {
    Type(line);
    Press(ImGuiKey_Enter);
  }
  EXPECT_EQ(panel.history(), (std::vector<std::string>{"goto A", "next"})) << "a repeated line is kept once";
  std::vector<std::string> recalled;
  for (ImGuiKey key : {ImGuiKey_UpArrow, ImGuiKey_UpArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow, ImGuiKey_DownArrow}) {
    Press(key);
    recalled.push_back(panel.commandLine());
  }
  // The third Up stays on the oldest line instead of wrapping, and the last Down steps past the
  // newest one to an empty line.
  EXPECT_EQ(recalled, (std::vector<std::string>{"next", "goto A", "goto A", "next", ""}));
}

TEST_F(DebugConsolePanelTest, TabCompletesANameAndListsTheCandidatesWhenItCannotChoose) {
  Open(Form::SMALL);
  Type("ne");
  Press(ImGuiKey_Tab);
  // A single match is completed with a space, ready for an argument.
  EXPECT_EQ(panel.commandLine(), "next ");
  Press(ImGuiKey_Enter);
  Type("g");
  Press(ImGuiKey_Tab);
  EXPECT_EQ(panel.commandLine(), "go") << "as far as goto and go_home agree";
  // The line already holds all that the two names share, so a second Tab has nothing to add and
  // prints the candidates instead.
  Press(ImGuiKey_Tab);
  EXPECT_EQ(console->lines().back(), "goto  go_home");
  EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
}

TEST_F(DebugConsolePanelTest, EscapeAndTheCloseButtonCloseTheConsole) {
  Open(Form::SMALL);
  Press(ImGuiKey_Escape);
  EXPECT_EQ(console->form(), Form::CLOSED);
  // Window answers for the previous frame, so one more is drawn before asking.
  Frames();
  EXPECT_EQ(Window(engine::DebugConsolePanel::WINDOW_NAME), nullptr) << "a closed console draws nothing";

  Open(Form::FULL);
  const ImGuiWindow* window = Window(engine::DebugConsolePanel::WINDOW_NAME);
  ASSERT_NE(window, nullptr);
  const ImRect title = window->TitleBarRect();
  // The close cross sits at the right end of the title bar.
  Click({title.Max.x - title.GetHeight() / 2, title.GetCenter().y});
  EXPECT_EQ(console->form(), Form::CLOSED);
}

TEST_F(DebugConsolePanelTest, TheSmallFormSitsAtTheTopAndTheFullFormCoversTheScreen) {
  Open(Form::SMALL);
  const ImGuiWindow* small = Window(engine::DebugConsolePanel::WINDOW_NAME);
  ASSERT_NE(small, nullptr);
  EXPECT_LT(small->Pos.y + small->Size.y, DISPLAY.y * 0.35f);
  // Copied now because ImGui reuses the window of that name, so small may describe the enlarged
  // window after the click.
  const float smallHeight = small->Size.y;
  // The toggle beside the command line.
  Click({small->Pos.x + small->Size.x - 40, small->Pos.y + small->Size.y - 25});
  ASSERT_EQ(console->form(), Form::FULL);
  Frames(2);
  const ImGuiWindow* full = Window(engine::DebugConsolePanel::WINDOW_NAME);
  ASSERT_NE(full, nullptr);
  EXPECT_GT(full->Size.y, DISPLAY.y * 0.9f);
  EXPECT_GT(full->Size.y, smallHeight);
  EXPECT_LE(full->Pos.y + full->Size.y, DISPLAY.y);
}

TEST_F(DebugConsolePanelTest, ButtonsStackBeneathTheSmallFormAlongTheChosenEdge) {
  console->showGUIButtons = true;
  struct Case {
    bool rightAlign;
    bool nearRightEdge;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    console->rightAlignButtons = c.rightAlign;
    Open(Form::SMALL);
    const ImGuiWindow* window = Window(engine::DebugConsolePanel::WINDOW_NAME);
    const ImGuiWindow* buttons = Window(engine::DebugConsolePanel::BUTTONS_NAME);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(buttons, nullptr);
    EXPECT_GT(buttons->Pos.y, window->Pos.y + window->Size.y) << "beneath the console";
    const float rightGap = DISPLAY.x - (buttons->Pos.x + buttons->Size.x);
    const float leftGap = buttons->Pos.x;
    EXPECT_EQ(rightGap < leftGap, c.nearRightEdge) << "right aligned: " << c.rightAlign;
    // The nearer gap must be under 27 of the 540 units of width, so the buttons hug the edge and
    // don't merely lean towards it.
    EXPECT_LT(std::min(leftGap, rightGap), DISPLAY.x * 0.05f);
    console->Close();
    Frames();
  }

  // showGUIButtons is still true, so the missing button window is due to the form alone.
  Open(Form::FULL);
  EXPECT_EQ(Window(engine::DebugConsolePanel::BUTTONS_NAME), nullptr) << "the full form lists the commands itself";
  console->showGUIButtons = false;
  Open(Form::SMALL);
  EXPECT_EQ(Window(engine::DebugConsolePanel::BUTTONS_NAME), nullptr);
}

TEST_F(DebugConsolePanelTest, AButtonRunsItsCommandOrWaitsForTheArgumentsItNeeds) {
  console->showGUIButtons = true;
  console->rightAlignButtons = true;
  Open(Form::SMALL);
  Click(ButtonCentre(IndexOf("next")));
  EXPECT_EQ(calls, (std::vector<std::string>{"next"}));

  Click(ButtonCentre(IndexOf("goto")));
  EXPECT_EQ(calls.size(), 1u) << "goto needs a level name";
  EXPECT_EQ(panel.commandLine(), "goto ");
  Type("Stencil_3");
  Press(ImGuiKey_Enter);
  // Had the cursor stayed at the start of the line, the typed text would have landed before "goto
  // ".
  EXPECT_EQ(calls.back(), "goto Stencil_3") << "typed after the name, not before it";
}

// Stands outside the fixture, whose constructor creates an ImGui context and would defeat the null
// check.
TEST(DebugConsoleOverlay, AHeadlessRunKeepsNoImGuiStateAndStillRunsCommands) {
  engine::World world;
  engine::CommandLine options;
  options.headless = true;
  auto started = engine::StartGraphics(world, options);
  ASSERT_TRUE(started) << started.error();
  // Held until the end of the test so that what StartGraphics returned is alive during the frame.
  // Declared after world, it is destroyed before it.
  const auto graphics = std::move(started).value();
  auto* console = engine::SceneObject::Create("Terminal")->AddComponent<engine::DebugConsole>();
  // An open console gives the frame something it would draw if graphics were running.
  console->Open(Form::SMALL);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  EXPECT_TRUE(console->Execute("help"));
}

}  // namespace

// The testers' console: what EnableDebugMode builds and what each command does to the level
// sequence and the screen. Level commands end the running level as a win; the host's NextLevel
// then applies them, as GameApplication::NextLevel does here.
#include <gtest/gtest.h>

#include "ads/AdMediation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Screen.h"
#include "core/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using Levels = std::vector<std::string>;

class DebugCommandsTest : public ProgressionFixture {
 protected:
  GameApplication& StartDebugging(const Levels& levels = {"A_1", "B_1", "C_1", "D_1"}) {
    GameApplication& app = StartWith(levels);
    app.EnableDebugMode();
    return app;
  }

  // A failed ASSERT_NE leaves only this helper, not the test that called it. When a command is
  // refused, the console's last line is printed with the failure, since that is where a command
  // explains itself.
  void Run(const std::string& line) {
    ASSERT_NE(App().Terminal(), nullptr);
    EXPECT_TRUE(App().Terminal()->Execute(line)) << line << ": " << App().Terminal()->lines().back();
  }
};

TEST_F(DebugCommandsTest, DebugModeTurnsAdsOffAndOpensAConsoleWithTheTestersCommands) {
  // Created before debug mode is switched on, so that there is a component whose ads can be turned
  // off.
  auto* ads = engine::SceneObject::Create("AdMediation")->AddComponent<Ostrak::AdMediation>();
  GameApplication& app = StartDebugging();
  EXPECT_TRUE(app.IsDebugMode());
  EXPECT_TRUE(ads->IsAdsTurnedOff());

  engine::DebugConsole* console = app.Terminal();
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(console->sceneObject().name(), "Terminal");
  EXPECT_EQ(console->transform().parent(), &app.transform()) << "it lives and survives with the application";
  EXPECT_TRUE(console->showGUIButtons);
  EXPECT_TRUE(console->rightAlignButtons);
  EXPECT_EQ(console->form(), engine::DebugConsole::Form::CLOSED);

  struct Expected {
    const char* name;
    int min, max;
    const char* help;
  } const expected[] = {{"goto", 1, 2, "Go to level"},          {"next", 0, 0, "Go to next level"},
                        {"prev", 0, 0, "Go to previous level"}, {"reset", 0, 0, "Reset game"},
                        {"clear_save", 0, 0, "Clear save"},     {"whoami", 0, 0, "Get current level's name"},
                        {"set_res", 2, 2, "Set resolution"},    {"reset_res", 0, 0, "Reset resolution"},
                        {"hide_hud", 0, 0, "Hide HUD"},         {"show_hud", 0, 0, "Show HUD"}};
  // Leaves out help and clear and compares the rest in the order the console lists them, so a
  // command added, dropped or moved needs the same change in the table.
  std::vector<const engine::DebugConsole::Command*> ours;
  for (const auto& command : console->commands())
    if (command.name != "help" && command.name != "clear") ours.push_back(&command);
  // An assertion rather than an expectation, because the loop below uses the same index for both
  // lists.
  ASSERT_EQ(ours.size(), std::size(expected));
  for (size_t i = 0; i < ours.size(); ++i) {
    EXPECT_EQ(ours[i]->name, expected[i].name);
    EXPECT_EQ(ours[i]->minArguments, expected[i].min) << expected[i].name;
    EXPECT_EQ(ours[i]->maxArguments, expected[i].max) << expected[i].name;
    EXPECT_EQ(ours[i]->help, expected[i].help) << expected[i].name;
  }

  app.EnableDebugMode();
  EXPECT_EQ(app.Terminal(), console) << "a second call changes nothing";
  app.ShowTerminal();
  EXPECT_EQ(console->form(), engine::DebugConsole::Form::SMALL);
}

// Without debug mode there is no console at all, so ShowTerminal has to cope with a null one and
// must not create it.
TEST_F(DebugCommandsTest, ShowTerminalOutsideDebugModeOpensNothing) {
  GameApplication& app = StartWith({"A_1"});
  app.ShowTerminal();
  EXPECT_EQ(app.Terminal(), nullptr);
}

// The command only ends the running level and notes the target; the jump itself happens in the
// NextLevel that follows. The optional second argument is the number shown for that level.
TEST_F(DebugCommandsTest, GotoWithANumberPlaysThatSceneUnderThatNumberAndThenTheSequenceGoesOn) {
  GameApplication& app = StartDebugging();
  RunningGame& game = CurrentGame();
  Run("goto Stencil_2 7");
  EXPECT_TRUE(game.HasWon());
  EXPECT_FALSE(app.IsAtEndLevel());

  app.NextLevel();
  EXPECT_EQ(app.GetLevelName(), "Stencil_2");
  EXPECT_EQ(app.GetLevelNumber(), 7);
  // Stencil_2 is not among the four configured levels, so it has no configured position.
  EXPECT_EQ(app.GetLevelIndex(), -1);
  EXPECT_EQ(app.LevelIndexPos(), 1) << "the normal position still moved on";

  // The jump already moved the position from 0 (A_1) to 1, and this call moves it to 2. The
  // sequence therefore goes on at C_1, and B_1, whose turn the jump took, is passed over.
  app.NextLevel();
  EXPECT_FALSE(app.IsAtTestLevel());
  EXPECT_EQ(app.GetLevelName(), "C_1");
  EXPECT_EQ(app.GetLevelNumber(), 3);
}

TEST_F(DebugCommandsTest, GotoWithoutANumberShowsARandomNumberBelowTheListLength) {
  GameApplication& app = StartDebugging();
  CurrentGame();
  Run("goto PinPull_2");
  app.NextLevel();
  std::set<int> seen;
  // Four levels are configured, so the numbers run from 1 to 3. Each call draws anew; sixty draws
  // make it practically impossible that a working draw gives the same number throughout.
  for (int i = 0; i < 60; ++i) {
    const int number = app.GetLevelNumber();
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 3);
    seen.insert(number);
  }
  EXPECT_GT(seen.size(), 1u) << "drawn again at every refresh";
}

TEST_F(DebugCommandsTest, NextWinsTheLevelExceptAtTheLastOne) {
  GameApplication& app = StartDebugging({"A_1", "B_1"});
  RunningGame& first = CurrentGame();
  Run("next");
  EXPECT_TRUE(first.HasWon());
  app.NextLevel();
  RunningGame& last = CurrentGame();
  // The command still counts as run, which Run checks, but it leaves the last level without a
  // result.
  Run("next");
  EXPECT_FALSE(last.HasEnd()) << "the last level is not ended";
}

// NextLevel always moves one position on, so the command has to stop one short of its target. To
// reach position 0 it sets -1, and -1 + 1 = 0. Position -1 stands for no level, so leaving it adds
// nothing to the save.
TEST_F(DebugCommandsTest, PrevAtPositionOneStartsTheFirstLevelAgainWithoutRecordingAnything) {
  GameApplication& app = StartDebugging();
  app.NextLevel();
  ASSERT_EQ(app.LevelIndexPos(), 1);
  const auto saved = app.SavedLevelHashes();
  RunningGame& game = CurrentGame();
  Run("prev");
  EXPECT_TRUE(game.HasWon());
  EXPECT_EQ(app.LevelIndexPos(), -1);
  app.NextLevel();
  EXPECT_EQ(app.LevelIndexPos(), 0);
  EXPECT_EQ(app.GetLevelName(), "A_1");
  EXPECT_EQ(app.SavedLevelHashes(), saved);
}

TEST_F(DebugCommandsTest, PrevAtTheFirstLevelDoesNothing) {
  GameApplication& app = StartDebugging();
  RunningGame& game = CurrentGame();
  Run("prev");
  EXPECT_FALSE(game.HasEnd());
  EXPECT_EQ(app.LevelIndexPos(), 0);
}

// Two steps lead to position 2 (C_1). NextLevel will add one again, so the command has to go back
// far enough for that step to end at position 1, which is B_1.
TEST_F(DebugCommandsTest, PrevFromTheThirdLevelGoesBackToTheSecond) {
  GameApplication& app = StartDebugging();
  app.NextLevel();
  app.NextLevel();
  CurrentGame();
  Run("prev");
  app.NextLevel();
  EXPECT_EQ(app.GetLevelName(), "B_1");
}

TEST_F(DebugCommandsTest, ResetForgetsEverythingAndTheNextLevelIsTheFirstOfTheRebuiltOrder) {
  GameApplication& app = StartDebugging();
  app.NextLevel();
  app.NextLevel();
  RunningGame& game = CurrentGame();
  // Leaves a jump waiting, so that the test can show reset dropping it too; otherwise the next
  // level would be Z_1 instead of A_1.
  Run("goto Z_1");
  Run("reset");
  EXPECT_TRUE(game.HasWon());
  EXPECT_FALSE(app.IsAtTestLevel());
  EXPECT_EQ(app.LevelIndexPos(), -1);
  EXPECT_TRUE(app.SavedLevelHashes().empty());
  // The save file is rewritten at once as a bare header, without waiting for the next level.
  EXPECT_EQ(SaveFileBytes(), Header(1, 0));
  EXPECT_EQ(app.LevelIndices().size(), 4u);

  app.NextLevel();
  EXPECT_EQ(app.LevelIndexPos(), 0);
  EXPECT_EQ(app.GetLevelName(), "A_1");
  EXPECT_TRUE(app.SavedLevelHashes().empty()) << "leaving position -1 records nothing";
}

TEST_F(DebugCommandsTest, ClearSaveKeepsTheRunningLevelAtItsConfiguredPosition) {
  StartWith({"A_1", "B_1"});
  PlayOrder(2);
  App().NextLevel();  // A_1 and B_1 played
  // The longer list arrives with two levels already played, so the order holds only C_1 and D_1
  // and C_1 stands at its front.
  GameApplication& app = StartDebugging({"A_1", "B_1", "C_1", "D_1"});
  ASSERT_EQ(app.GetLevelName(), "C_1");
  RunningGame& game = CurrentGame();
  Run("clear_save");
  EXPECT_FALSE(game.HasEnd()) << "the running level goes on";
  EXPECT_TRUE(app.SavedLevelHashes().empty());
  EXPECT_EQ(SaveFileBytes(), Header(1, 0));
  // With the save empty all four levels are back in the order, so C_1 moves from position 0 to 2.
  // The position has to follow it, or another level would become the current one.
  EXPECT_EQ(app.LevelIndexPos(), 2);
  EXPECT_EQ(app.GetLevelName(), "C_1");
  EXPECT_EQ(app.LevelIndices().size(), 4u);
}

TEST_F(DebugCommandsTest, WhoAmIWritesTheLevelNameIntoTheConsole) {
  GameApplication& app = StartDebugging();
  app.NextLevel();
  Run("whoami");
  EXPECT_EQ(app.Terminal()->lines().back(), "B_1");
}

// The goto command needs at least one argument and set_res exactly two. Execute answers false
// before the command runs, so the level is not ended.
TEST_F(DebugCommandsTest, ArgumentsOutsideACommandsRangeRunNothing) {
  GameApplication& app = StartDebugging();
  RunningGame& game = CurrentGame();
  EXPECT_FALSE(app.Terminal()->Execute("goto"));
  EXPECT_FALSE(app.Terminal()->Execute("set_res 9"));
  EXPECT_FALSE(game.HasEnd());
}

// Each shape is fitted into the recorded 1080 x 2340, not into the result of the step before. For
// 9:21 the height stays and the width is 2340 * 9 / 21 = 1002.86, rounded to 1003; fitted into the
// 1080 x 1920 left by 9:16 it would be 823. For 3:4 the width stays and the height is 1080 * 4 / 3
// = 1440.
TEST_F(DebugCommandsTest, ScreenShapesAreSimulatedOnTheRealSizeAndRestored) {
  StartDebugging();
  engine::Screen::Configure(1080, 2340);
  struct Step {
    const char* command;
    int width, height;
  } const steps[] = {{"reset_res", 1080, 2340},     // nothing recorded yet: nothing happens
                     {"set_res 9 16", 1080, 1920},  // wider than the phone: the width stays
                     {"set_res 9 21", 1003, 2340},  // narrower: the height stays
                     {"set_res 1080 2340", 1080, 2340}, {"set_res 3 4", 1080, 1440}, {"reset_res", 1080, 2340}};
  for (const Step& step : steps) {
    Run(step.command);
    EXPECT_EQ(engine::Screen::width(), step.width) << step.command;
    EXPECT_EQ(engine::Screen::height(), step.height) << step.command;
  }
  // After reset_res the ratio is back at -1, the value for no simulated shape.
  EXPECT_FLOAT_EQ(App().DebugScreenRatio(), -1);
}

TEST_F(DebugCommandsTest, SetResBeforeAnyRecordingTakesTheScreenAsItIsThen) {
  StartDebugging();
  engine::Screen::Configure(1080, 2340);
  // The first set_res records 1080 x 2340 before it changes anything. The direct SetResolution
  // below does not replace that record, so reset_res goes back to it and not to 720 x 1280.
  Run("set_res 9 16");
  engine::Screen::SetResolution(720, 1280);  // whatever happens meanwhile, the first size is kept
  Run("reset_res");
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 2340);
}

// The argument count is right, so Execute succeeds and Run passes; the command itself turns the
// zero down, leaves the screen alone and writes the reason as the console's last line.
TEST_F(DebugCommandsTest, ANonPositiveShapeIsRefusedWithALine) {
  StartDebugging();
  engine::Screen::Configure(1080, 2340);
  Run("set_res 9 0");
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 2340);
  EXPECT_EQ(App().Terminal()->lines().back(), "set_res needs a positive width and height");
}

}  // namespace
}  // namespace progression_test

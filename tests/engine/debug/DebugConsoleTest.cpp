// The console runs what a tester types: the command's own range decides which lines run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"

namespace {

class DebugConsoleTest : public ::testing::Test {
 protected:
  DebugConsoleTest() {
    console = engine::SceneObject::Create("Terminal")->AddComponent<engine::DebugConsole>();
    console->RegisterCommand(
        "goto",
        [this](const engine::DebugConsole::Arguments& args) {
          // The second argument is optional and read only when given, so "goto PinPull_2" logs
          // "PinPull_2" and "goto PinPull_2 7" logs "PinPull_2#7".
          calls.push_back(args.String(0) + (args.size() > 1 ? "#" + std::to_string(args.Int(1)) : ""));
        },
        1, 2, "Go to level");
  }

  engine::World world;
  engine::DebugConsole* console = nullptr;
  std::vector<std::string> calls;
};

TEST_F(DebugConsoleTest, RunsOnlyLinesWithinTheCommandsArgumentRange) {
  struct Case {
    const char* line;
    bool runs;
  };
  // Covers both accepted counts, one too few, one too many, an unknown name and a blank line.
  for (const Case& c : {Case{"goto PinPull_2", true}, Case{"goto PinPull_2 7", true}, Case{"goto", false},
                        Case{"goto a b c", false}, Case{"nowhere", false}, Case{"   ", false}})
    EXPECT_EQ(console->Execute(c.line), c.runs) << c.line;
  // Exactly two entries show that a refused line returns false without ever reaching the callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"PinPull_2", "PinPull_2#7"}));
}

TEST_F(DebugConsoleTest, EchoesLinesAndAnswersMistakesInItsOutput) {
  console->Execute("goto");
  // ASSERT ends the test here if the count is wrong, before the lines are indexed.
  ASSERT_EQ(console->lines().size(), 2u);
  EXPECT_EQ(console->lines()[0], "> goto");
  EXPECT_NE(console->lines()[1].find("1 to 2"), std::string::npos);
}

TEST_F(DebugConsoleTest, HelpListsEveryCommandWithItsText) {
  console->Execute("help");
  const auto& lines = console->lines();
  // The entry is the name, a colon and the text given at registration.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "goto: Go to level"), lines.end());
}

TEST(DebugConsoleArguments, NumbersThatDoNotParseReadAsZero) {
  const engine::DebugConsole::Arguments args({"9", "16.5", "x"});
  EXPECT_EQ(args.Int(0), 9);
  EXPECT_FLOAT_EQ(args.Float(1), 16.5f);
  EXPECT_EQ(args.Int(2), 0);
  // "16.5" read as an integer gives 0, not 16: a number followed by leftover text counts as not
  // parsed.
  EXPECT_EQ(args.Int(1), 0);
}

}  // namespace

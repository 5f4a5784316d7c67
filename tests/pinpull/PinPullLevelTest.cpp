// Every shipped pin-pulling level is won by its solution script and lost by its losing script.
#include <gtest/gtest.h>

#include <string>

#include "support/LevelHarness.h"

namespace {

struct ScriptedLevel {
  std::string level;
  bool solution;  // false: the losing script
};

// Test names must be unique within the suite, so the kind of script is appended: PinPull_1 with
// solution true becomes PinPull_1_Solution.
std::string NameOf(const testing::TestParamInfo<ScriptedLevel>& info) {
  return info.param.level + (info.param.solution ? "_Solution" : "_Losing");
}

class PinPullLevel : public testing::TestWithParam<ScriptedLevel> {};

TEST_P(PinPullLevel, EndsAsItsScriptIntends) {
  const ScriptedLevel& scripted = GetParam();
  testing_support::LevelHarness level;
  BaseGame::BaseGame* game = level.Load(scripted.level);
  ASSERT_TRUE(game);
  level.Begin();
  level.PlayScript(scripted.solution ? testing_support::SolutionScriptPath(scripted.level)
                                     : testing_support::LosingScriptPath(scripted.level));
  // Stops the test here if no end came: a losing script expects HasWon to be false, and a game
  // still running could otherwise pass as lost.
  ASSERT_TRUE(level.RunUntilEnd()) << "still running after " << level.framesSinceBegin() << " frames";
  EXPECT_EQ(game->HasWon(), scripted.solution) << "ended after " << level.framesSinceBegin() << " frames";
}

// Each level appears twice, once per script, so a scene that can no longer be lost fails just as
// one that can no longer be won.
INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PinPullLevel,
                         testing::Values(ScriptedLevel{"PinPull_1", true}, ScriptedLevel{"PinPull_1", false},
                                         ScriptedLevel{"PinPull_2", true}, ScriptedLevel{"PinPull_2", false},
                                         ScriptedLevel{"PinPull_3", true}, ScriptedLevel{"PinPull_3", false}),
                         NameOf);

}  // namespace

// Every shipped level of both path-drawing kinds (rose delivery and blown kisses) is won by its
// solution script and lost by its losing script, under two seeds: people wear randomly picked
// models and voices, which must never change how a drawn path plays out.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/LevelHarness.h"

namespace {

struct ScriptedPathLevel {
  std::string level;
  bool solution;  // false: the losing script
  uint64_t seed;
};

std::vector<ScriptedPathLevel> ScriptedPathLevels() {
  std::vector<ScriptedPathLevel> scripted;
  for (const char* kind : {"PathDelivery", "PathKiss"})
    for (const std::string& level : testing_support::ShippedLevelsOfKind(kind))
      for (const uint64_t seed : {1u, 7u}) {
        scripted.push_back({level, true, seed});
        if (std::filesystem::exists(testing_support::LosingScriptPath(level))) scripted.push_back({level, false, seed});
      }
  return scripted;
}

class PathLevel : public testing::TestWithParam<ScriptedPathLevel> {};

TEST_P(PathLevel, EndsAsItsScriptIntends) {
  const ScriptedPathLevel& scripted = GetParam();
  testing_support::LevelHarness level({.seed = scripted.seed});
  BaseGame::BaseGame* game = level.Load(scripted.level);
  ASSERT_TRUE(game);
  ASSERT_TRUE(level.PlayThrough(scripted.solution ? testing_support::SolutionScriptPath(scripted.level)
                                                  : testing_support::LosingScriptPath(scripted.level)))
      << "still running after " << level.framesSinceBegin() << " frames";
  EXPECT_EQ(game->HasWon(), scripted.solution) << "ended after " << level.framesSinceBegin() << " frames";
}

TEST(PathLevels, EveryLevelOfBothKindsShipsAWinningAndALosingScript) {
  for (const char* kind : {"PathDelivery", "PathKiss"}) {
    const std::vector<std::string> levels = testing_support::ShippedLevelsOfKind(kind);
    EXPECT_GE(levels.size(), 3u) << kind;
    for (const std::string& level : levels) {
      EXPECT_TRUE(std::filesystem::exists(testing_support::SolutionScriptPath(level))) << level;
      EXPECT_TRUE(std::filesystem::exists(testing_support::LosingScriptPath(level))) << level;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PathLevel, testing::ValuesIn(ScriptedPathLevels()),
                         [](const testing::TestParamInfo<ScriptedPathLevel>& played) {
                           return played.param.level + (played.param.solution ? "_Solution" : "_Losing") + "_seed" +
                                  std::to_string(played.param.seed);
                         });

}  // namespace

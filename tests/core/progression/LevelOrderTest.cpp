// The order in which a player meets the configured levels, their numbers and indices, the end of
// the list, and the start level asked for on the command line.
#include <gtest/gtest.h>

#include "core/progression/ProgressionFixture.h"

namespace progression_test {
namespace {

using Levels = std::vector<std::string>;

class LevelOrderTest : public ProgressionFixture {};

// The levels in played are won under a list of their own before configured arrives; expected is
// the whole order from the first level on.
struct OrderCase {
  const char* name;
  Levels configured;
  Levels played;
  Levels expected;
};

class SpreadingKinds : public ProgressionFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpreadingKinds, UnplayedLevelsOfOneKindAreSeparatedWhereAnotherKindCanStepIn) {
  const OrderCase& c = GetParam();
  if (!c.played.empty()) {
    StartWith(c.played);
    PlayOrder(static_cast<int>(c.played.size()));
    // PlayOrder stops on the last level it names, with that level still running. This extra step
    // leaves it, and only leaving a level records it as played.
    App().NextLevel();
  }
  StartWith(c.configured);
  EXPECT_EQ(PlayOrder(static_cast<int>(c.expected.size())), c.expected);
}

// Two neighbours of one kind are parted by an earlier level of another kind. In the first case A_2
// and A_3 touch, so B_1, which stood before them, moves in between. In the second case B_1 comes
// after the pair, so nothing changes. In the third B_1 and B_2 touch, and A_3 moves between them,
// while A_1 and A_2 have no earlier kind to part them.
INSTANTIATE_TEST_SUITE_P(
    Orders, SpreadingKinds,
    ::testing::Values(
        OrderCase{"TwoOfAKindGetAnotherBetween", {"A_1", "B_1", "A_2", "A_3"}, {}, {"A_1", "A_2", "B_1", "A_3"}},
        OrderCase{"NoEarlierKindToStepIn", {"A_1", "A_2", "B_1"}, {}, {"A_1", "A_2", "B_1"}},
        OrderCase{
            "AChainMovesOnlyWhatItMust", {"A_1", "A_2", "A_3", "B_1", "B_2"}, {}, {"A_1", "A_2", "B_1", "A_3", "B_2"}},
        OrderCase{"PlayedLevelsLeaveTheOrder", {"A_1", "B_1", "A_2", "A_3"}, {"B_1"}, {"A_1", "A_2", "A_3"}},
        OrderCase{"TheBaseNameEndsAtTheLastUnderscore",
                  {"Pin_Pull_1", "Pin_Pull_2", "Pin_1"},
                  {},
                  {"Pin_Pull_1", "Pin_Pull_2", "Pin_1"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelOrderTest, NumbersCountPlayedLevelsAndIndicesAreConfiguredPositions) {
  // Every level is a kind of its own, so spreading moves nothing and the configured order can be
  // read straight from the results.
  const Levels configured{"K0_1", "K1_1", "K2_1", "K3_1", "K4_1", "K5_1", "K6_1", "K7_1", "K8_1", "K9_1"};
  StartWith({"K1_1", "K4_1", "K6_1"});
  PlayOrder(3);
  App().NextLevel();

  GameApplication& app = StartWith(configured);
  EXPECT_EQ(app.NumPlayedLevels(), 3);
  struct Expected {
    const char* level;
    int number;
    // Numbers go on from the three played levels, so the first one is 3 + 1 = 4. Indices count
    // configured positions from 1 and keep the gaps: K1_1 is played, so K2_1 follows K0_1 with
    // index 3.
    int index;
  } const sequence[] = {{"K0_1", 4, 1}, {"K2_1", 5, 3}, {"K3_1", 6, 4}, {"K5_1", 7, 6}};
  for (const Expected& expected : sequence) {
    EXPECT_EQ(app.GetLevelName(), expected.level);
    EXPECT_EQ(app.GetLevelNumber(), expected.number) << expected.level;
    EXPECT_EQ(app.GetLevelIndex(), expected.index) << expected.level;
    app.NextLevel();
  }
}

TEST_F(LevelOrderTest, PlayedLevelsAreKnownByTheirStringsWhereverTheyStand) {
  StartWith({"A_1", "B_1", "C_1"});
  PlayOrder(2);
  App().NextLevel();  // A_1 and B_1 are played

  Restart();
  // The played A_1 and B_1 now stand behind C_1, yet they are still recognised, which leaves C_1
  // as the only level to play.
  StartWith({"C_1", "B_1", "A_1"});
  EXPECT_EQ(App().NumPlayedLevels(), 2) << "reordering keeps what was played";
  EXPECT_EQ(App().GetLevelName(), "C_1");

  Restart();
  // B_2 takes the place of B_1 but does not match its record. Only A_1 counts as played, so B_2
  // comes first.
  StartWith({"A_1", "B_2", "C_1"});
  EXPECT_EQ(App().NumPlayedLevels(), 1) << "one changed character makes a level new";
  EXPECT_EQ(App().GetLevelName(), "B_2");
}

struct LateConfigurationCase {
  const char* name;
  Levels arriving;
  // From the level being played on, in the order the player meets them after the arrival.
  Levels expected;
};

class LateConfiguration : public ProgressionFixture, public ::testing::WithParamInterface<LateConfigurationCase> {};

// Three levels are won and the fourth is being played (LEVEL 4) when a configuration arrives.
TEST_P(LateConfiguration, GoesOnFromTheLevelBeingPlayedWithoutSkippingOrRecordingOthers) {
  const LateConfigurationCase& c = GetParam();
  GameApplication& app = StartWith({"K0_1", "K1_1", "K2_1", "K3_1", "K4_1", "K5_1", "K6_1"});
  // Names four levels but leaves only three, so K0_1 to K2_1 are recorded while K3_1 is still
  // running.
  PlayOrder(4);
  ASSERT_EQ(app.GetLevelName(), "K3_1");
  ASSERT_EQ(app.GetLevelNumber(), 4);

  // Called directly in the middle of a level. The running level has to stay at the front of the
  // new order, and its number has to stay 3 + 1 = 4.
  app.GenerateLevelList(c.arriving);
  EXPECT_EQ(app.GetLevelName(), "K3_1") << "the level on screen stays current";
  EXPECT_EQ(app.GetLevelNumber(), 4) << "the title does not jump";
  EXPECT_EQ(PlayOrder(static_cast<int>(c.expected.size())), c.expected);
  // Leaves the last level so that it is recorded as well. The same list then gives 3 + 4 = 7
  // records and the longer one 3 + 5 = 8.
  app.NextLevel();
  EXPECT_EQ(app.SavedLevelHashes().size(), 3 + c.expected.size()) << "only levels that were met are recorded";

  Restart();
  StartWith(c.arriving);
  EXPECT_TRUE(App().LevelIndices().empty()) << "every configured level was met";
}

// In the reordered list K3_1 stays first because it is running, although it arrives seventh. The
// other unplayed levels follow in the order of the new list, K6_1, K7_1, K5_1, K4_1, and the
// played K0_1 to K2_1 drop out.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, LateConfiguration,
    ::testing::Values(LateConfigurationCase{"TheSameList",
                                            {"K0_1", "K1_1", "K2_1", "K3_1", "K4_1", "K5_1", "K6_1"},
                                            {"K3_1", "K4_1", "K5_1", "K6_1"}},
                      LateConfigurationCase{"AReorderedLongerList",
                                            {"K6_1", "K0_1", "K7_1", "K1_1", "K5_1", "K2_1", "K3_1", "K4_1"},
                                            {"K3_1", "K6_1", "K7_1", "K5_1", "K4_1"}}),
    [](const auto& test) { return std::string(test.param.name); });

// B_1 keeps its name and its number 2 until it is left. Leaving it records nothing, so A_1 stays
// the only record, and the new list then goes on with C_1 and D_1.
TEST_F(LevelOrderTest, ALevelDroppedByALateConfigurationIsPlayedOutButNotRecorded) {
  GameApplication& app = StartWith({"A_1", "B_1", "C_1"});
  PlayOrder(2);
  ASSERT_EQ(app.GetLevelName(), "B_1");
  app.GenerateLevelList({"A_1", "C_1", "D_1"});
  EXPECT_EQ(app.GetLevelName(), "B_1");
  EXPECT_EQ(app.GetLevelNumber(), 2);
  app.NextLevel();
  EXPECT_EQ(app.SavedLevelHashes().size(), 1u) << "B_1 is no longer configured";
  EXPECT_EQ(PlayOrder(2), (Levels{"C_1", "D_1"}));
}

TEST_F(LevelOrderTest, OutsideDebugModeTheLastLevelIsRecordedOnceAndTheListDoesNotWrap) {
  GameApplication& app = StartWith({"A_1", "B_1"});
  EXPECT_FALSE(app.IsAtEndLevel());
  EXPECT_TRUE(app.NextLevel());
  EXPECT_TRUE(app.IsAtEndLevel());
  // The answer false means there is no level to go to, but the level being left is recorded all
  // the same. A further call must change neither the records nor the bytes of the file.
  EXPECT_FALSE(app.NextLevel()) << "the last unplayed level is left";
  EXPECT_EQ(app.SavedLevelHashes().size(), 2u);
  const auto saved = SaveFileBytes();

  EXPECT_FALSE(app.NextLevel());
  EXPECT_EQ(app.SavedLevelHashes().size(), 2u);
  EXPECT_EQ(SaveFileBytes(), saved);
  EXPECT_EQ(app.GetLevelName(), "B_1") << "past the end the last configured level answers";
  EXPECT_EQ(app.GetLevelNumber(), 2);
  EXPECT_EQ(app.GetLevelIndex(), 2);

  Restart();
  StartWith({"A_1", "B_1"});
  // With every level played the order is empty, so the name comes from the end of the configured
  // list instead.
  EXPECT_TRUE(App().LevelIndices().empty());
  EXPECT_TRUE(App().IsAtEndLevel());
  EXPECT_EQ(App().GetLevelName(), "B_1");
}

// In debug mode, leaving the last level clears the save, rebuilds the order and returns true, so
// testers can go round the list without end.
TEST_F(LevelOrderTest, InDebugModeTheLastLevelStartsEverythingAgainWithAnEmptySave) {
  GameApplication& app = StartWith({"A_1", "B_1"});
  app.EnableDebugMode();
  app.NextLevel();
  EXPECT_TRUE(app.NextLevel());
  EXPECT_EQ(app.LevelIndexPos(), 0);
  EXPECT_TRUE(app.SavedLevelHashes().empty());
  EXPECT_EQ(SaveFileBytes(), Header(1, 0));
  EXPECT_EQ(app.GetLevelName(), "A_1");
  EXPECT_EQ(app.LevelIndices().size(), 2u);
}

// Neither the order nor the configured list has an entry to fall back on, so the name is empty and
// NextLevel refuses to move.
TEST_F(LevelOrderTest, AnEmptyListHasNoLevelToName) {
  GameApplication& app = StartWith({});
  EXPECT_EQ(app.GetLevelName(), "");
  EXPECT_TRUE(app.IsAtEndLevel());
  EXPECT_FALSE(app.NextLevel());
}

TEST_F(LevelOrderTest, WaitingForDataEndsInTheFrameAfterTheListArrives) {
  GameApplication& app = App();
  const engine::RoutineHandle waiting = app.StartRoutine(app.WaitForData());
  RunFrames(3);
  EXPECT_FALSE(waiting->finished());
  EXPECT_EQ(app.GetLevelName(), "") << "no list, no level";
  app.GenerateLevelList({"A_1"});
  // One frame is enough, since the waiting routine looks for the list again in each frame.
  RunFrames(1);
  EXPECT_TRUE(waiting->finished());
}

// No level list is generated here: the scenes known to HasScene do not depend on the configured
// levels.
TEST_F(LevelOrderTest, TheBuildListNamesTheScenesTheHostCanLoad) {
  GameApplication& app = App();
  EXPECT_TRUE(app.HasScene("PinPull_2"));
  EXPECT_TRUE(app.HasScene("Stencil_1"));
  EXPECT_FALSE(app.HasScene("Boot")) << "the boot scene is no level";
  EXPECT_FALSE(app.HasScene("Stencil_9"));
}

struct StartCase {
  const char* name;
  std::string start;
  Levels played;
  Levels expected;
};

class StartLevel : public ProgressionFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLevel, TheAskedLevelComesFirstAndTheOrderThenGoesOn) {
  const StartCase& c = GetParam();
  if (!c.played.empty()) {
    StartWith(c.played);
    PlayOrder(static_cast<int>(c.played.size()));
    App().NextLevel();
  }
  // Set before the list arrives, because the order is built with the start level at its front.
  App().SetStartLevel(c.start);
  StartWith({"A_1", "B_1", "C_1"});
  EXPECT_EQ(PlayOrder(static_cast<int>(c.expected.size())), c.expected);
}

// An unplayed start level is moved, so C_1 does not turn up a second time at its old place. A
// played one is put in front of the unplayed levels for one more round. Z_9 is no configured level
// and comes before the whole list.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartLevel,
    ::testing::Values(StartCase{"AnUnplayedLevelMovesToTheFront", "C_1", {}, {"C_1", "A_1", "B_1"}},
                      StartCase{"APlayedLevelIsPlayedOnceMore", "A_1", {"A_1"}, {"A_1", "B_1", "C_1"}},
                      StartCase{"ALevelOutsideTheListIsPlayedOnce", "Z_9", {}, {"Z_9", "A_1", "B_1", "C_1"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelOrderTest, AStartLevelOutsideTheListIsNotRecorded) {
  App().SetStartLevel("Z_9");
  GameApplication& app = StartWith({"A_1", "B_1"});
  EXPECT_EQ(app.GetLevelIndex(), -1);
  app.NextLevel();
  EXPECT_TRUE(app.SavedLevelHashes().empty());
  EXPECT_EQ(app.GetLevelName(), "A_1");
  // Z_9 left no record, so A_1 still gets number 1.
  EXPECT_EQ(app.GetLevelNumber(), 1);
}

}  // namespace
}  // namespace progression_test

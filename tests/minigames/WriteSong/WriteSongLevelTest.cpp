// The shipped song-writing levels played through the input system, as a finger taps the phone:
// every level is won by its solution whatever the seed, no tapping at all or tapping badly never
// loses it, and the melody sounds tone by tone, in order, on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Guy.h"
#include "support/LevelHarness.h"
#include "WriteSongFixtures.h"

namespace {

using WriteSong::Game;

class WriteSongSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(WriteSongSolutionTest, TheTapsWriteTheWholeSongAndWin) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasWon());
  const Game* game = level.world().FindObjectOfType<Game>();
  EXPECT_EQ(game->noteIndex, static_cast<int>(game->notesIndex.size()));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, WriteSongSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("WriteSong", {1, 7, 23})),
                         testing_support::LevelAndSeedName);

// There is no losing script: whatever the finger does, the level is never lost.
TEST(WriteSongCannotBeLost, BadTappingNeverLosesAnyLevel) {
  const struct Case {
    const char* name;
    std::string script;
    bool wins;
  } cases[] = {
      {"no taps at all", "[]", false},
      // The first notes are still far up the track for the first four seconds.
      {"taps while the zone is empty", WriteSongTapsEvery(10, 230, 11), false},
      {"a finger drumming all the time", WriteSongTapsEvery(1, 3000, 4), true},
  };
  for (const std::string& name : testing_support::ShippedLevelsOfKind("WriteSong")) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name + ": " + c.name);
      testing_support::LevelHarness level;
      ASSERT_NE(level.Load(name), nullptr);
      level.Begin();
      level.PlayScriptText(c.script);
      level.RunUntilEnd(2400);
      EXPECT_FALSE(level.game()->HasLost());
      EXPECT_EQ(level.game()->HasWon(), c.wins);
      if (!c.wins) {
        EXPECT_EQ(level.world().FindObjectOfType<Game>()->noteIndex, 0);
      }
    }
  }
}

TEST(WriteSongSound, TheMelodyIsPlayedInOrderOnTheGameClockAndTheSongToItsEnd) {
  for (const std::string& name : testing_support::ShippedLevelsOfKind("WriteSong")) {
    SCOPED_TRACE(name);
    testing_support::LevelHarness level;
    ASSERT_NE(level.Load(name), nullptr);
    level.Begin();
    const Game* game = level.world().FindObjectOfType<Game>();
    const std::vector<uint64_t> taps = WriteSongTapFrames(testing_support::SolutionScriptPath(name));
    ASSERT_EQ(taps.size(), game->notesIndex.size());
    level.PlayScript(testing_support::SolutionScriptPath(name));
    WriteSongEar ear;
    for (int frame = 0; frame < 3600 && !level.game()->HasEnd(); ++frame) ear.RunFrames(level, 1);
    ASSERT_TRUE(level.game()->HasWon());
    // The bubble's pops and the girl's delight are effects of their own: the melody is its tones.
    const std::vector<WriteSongClipHeard> heard = ear.Heard("Note_");
    const std::vector<WriteSongClipHeard> song = ear.Heard("Song");
    ASSERT_EQ(song.size(), 1u);
    const uint64_t songStart = song[0].frame;
    ASSERT_EQ(heard.size(), game->notesIndex.size());
    for (size_t k = 0; k < heard.size(); ++k) {
      EXPECT_EQ(heard[k].clip, "Note_" + std::to_string(game->notesIndex[k] - 1)) << k;
      // A tapped note takes half a second (30 frames) to reach the notepad.
      EXPECT_NEAR(static_cast<double>(heard[k].frame), static_cast<double>(taps[k] + 30), 1.0) << k;
    }
    ASSERT_GT(songStart, heard.back().frame) << "the song comes after the pair has met";
    const double songFrames = game->fullSong->length() * 60;
    EXPECT_NEAR(static_cast<double>(level.framesSinceBegin() - songStart), songFrames, 2.0);
  }
}

}  // namespace

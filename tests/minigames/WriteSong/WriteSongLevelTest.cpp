// The shipped song-writing levels played through the input system, as a finger taps the phone:
// every level is won by its solution whatever the seed, no tapping at all or tapping badly never
// loses it, and the melody sounds tone by tone, in order, on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Guy.h"
#include "support/LevelHarness.h"
#include "WriteSongTaps.h"

namespace {

using WriteSong::Game;

class WriteSongSolutionTest : public ::testing::TestWithParam<std::tuple<std::string, uint64_t>> {};

TEST_P(WriteSongSolutionTest, TheTapsWriteTheWholeSongAndWin) {
  const auto& [name, seed] = GetParam();
  testing_support::LevelHarness level({.seed = seed});
  ASSERT_NE(level.Load(name), nullptr);
  level.Begin();
  level.PlayScript(testing_support::SolutionScriptPath(name));
  ASSERT_TRUE(level.RunUntilEnd()) << "the level did not end within a minute";
  EXPECT_TRUE(level.game()->HasWon());
  const Game* game = level.world().FindObjectOfType<Game>();
  EXPECT_EQ(game->noteIndex, static_cast<int>(game->notesIndex.size()));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, WriteSongSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ShippedLevelsOfKind("WriteSong")),
                                            ::testing::Values(1u, 7u, 23u)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, uint64_t>>& level) {
                           return std::get<0>(level.param) + "_seed" + std::to_string(std::get<1>(level.param));
                         });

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

// One tone of the melody starting, and when.
struct ToneHeard {
  std::string clip;
  uint64_t frame;
};

// Every clip that starts on any player, frame by frame, until the level ends.
std::vector<ToneHeard> ListenUntilEnd(testing_support::LevelHarness& level, uint64_t& songStart) {
  std::vector<ToneHeard> heard;
  std::vector<std::pair<const engine::audio::AudioSource*, const engine::audio::AudioClip*>> playing;
  const Game* game = level.world().FindObjectOfType<Game>();
  for (int frame = 0; frame < 3600 && !level.game()->HasEnd(); ++frame) {
    level.RunFrames(1);
    decltype(playing) now;
    for (const engine::audio::AudioSource* source : level.world().FindObjectsOfType<engine::audio::AudioSource>()) {
      if (!source->isPlaying() || !source->clip()) continue;
      now.emplace_back(source, source->clip().get());
      if (std::find(playing.begin(), playing.end(), now.back()) != playing.end()) continue;
      if (source->clip() == game->fullSong)
        songStart = level.framesSinceBegin();
      else
        heard.push_back({source->clip()->name(), level.framesSinceBegin()});
    }
    playing = std::move(now);
  }
  return heard;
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
    uint64_t songStart = 0;
    std::vector<ToneHeard> heard = ListenUntilEnd(level, songStart);
    ASSERT_TRUE(level.game()->HasWon());
    // Pops of the bubble and the girl's delight are effects of their own; keep the melody's tones.
    std::erase_if(heard, [](const ToneHeard& tone) { return tone.clip.rfind("Note_", 0) != 0; });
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

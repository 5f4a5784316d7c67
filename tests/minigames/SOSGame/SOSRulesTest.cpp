// The rules of the serenade on a real level with its real gauge, love bar and cast: what a stop is
// worth on and around each zone's edges, what a stop does to the pair, the one-second waits, that
// presses outside the swing are ignored, and that the level is won by a full bar and only by it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEventData.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "minigames/SOSGame/Game.h"
#include "minigames/SOSGame/Girl.h"
#include "minigames/SOSGame/Guy.h"
#include "minigames/SOSGame/LoveBar.h"
#include "minigames/SOSGame/PowerBar.h"
#include "support/LevelHarness.h"

namespace {

using SOSGame::Game;
using SOSGame::Girl;
using SOSGame::Guy;

// A shipped level begun and run until its needle first swings; none when that fails.
Game* SOSPlaying(testing_support::LevelHarness& harness, const std::string& level) {
  if (!harness.Load(level)) return nullptr;
  harness.Begin();
  Game* game = harness.world().FindObjectOfType<Game>();
  EXPECT_NE(game, nullptr);
  if (!game) return nullptr;
  EXPECT_TRUE(harness.RunUntil([game] { return game->state == Game::STATE::PLAYING; }, 120));
  return game->state == Game::STATE::PLAYING ? game : nullptr;
}

void SOSPress(Game& game) {
  engine::PointerEventData press;
  game.OnPointerDown(press);
}

// Stops the needle at that point of its sweep, as if it had swung there.
void SOSStopAt(Game& game, float progress) {
  game.powerBar->progressDelta = progress;
  SOSPress(game);
}

TEST(SOSStop, AStopOnOrNearAZonesEdgeScoresAsTheZoneSays) {
  const struct Case {
    const char* level;
    float progress;
    float gain;  // as a share of the level's greenPower
  } cases[] = {
      {"SOS_1", 0.25f, 1},      {"SOS_1", 0.75f, 1},      {"SOS_1", 0.5f, 1},       {"SOS_1", 0.2499f, 0.5f},
      {"SOS_1", 0.7501f, 0.5f}, {"SOS_1", 0.125f, 0.5f},  {"SOS_1", 0.875f, 0.5f},  {"SOS_1", 0.1249f, 0},
      {"SOS_1", 0.8751f, 0},    {"SOS_1", 0.0f, 0},       {"SOS_1", 1.0f, 0},       {"SOS_2", 0.3125f, 1},
      {"SOS_2", 0.6875f, 1},    {"SOS_2", 0.3124f, 0.5f}, {"SOS_2", 0.1875f, 0.5f}, {"SOS_2", 0.8125f, 0.5f},
      {"SOS_2", 0.1874f, 0},    {"SOS_3", 0.375f, 1},     {"SOS_3", 0.625f, 1},     {"SOS_3", 0.6251f, 0.5f},
      {"SOS_3", 0.25f, 0.5f},   {"SOS_3", 0.75f, 0.5f},   {"SOS_3", 0.2499f, 0},    {"SOS_3", 0.7501f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " at " + std::to_string(c.progress));
    testing_support::LevelHarness level;
    Game* game = SOSPlaying(level, c.level);
    ASSERT_NE(game, nullptr);
    SOSStopAt(*game, c.progress);
    EXPECT_FALSE(game->powerBar->isPlaying);
    EXPECT_EQ(game->state, Game::STATE::WAIT_ANIM);
    EXPECT_EQ(game->loveBar->nextPercentage, c.gain * game->greenPower);
    if (c.gain > 0) {
      EXPECT_EQ(game->guy->state, Guy::STATE::SINGING);
      EXPECT_EQ(game->girl->state, Girl::STATE::LISTENING);
    } else {
      EXPECT_EQ(game->guy->state, Guy::STATE::IDLE);
      EXPECT_EQ(game->girl->state, Girl::STATE::SLAP);
    }
  }
}

TEST(SOSStop, AMissEarnsASlapThatLandsOnHimAndNeverLowersTheBar) {
  testing_support::LevelHarness level;
  Game* game = SOSPlaying(level, "SOS_1");
  ASSERT_NE(game, nullptr);
  SOSStopAt(*game, 0.5f);
  ASSERT_TRUE(level.RunUntil([game] { return game->state == Game::STATE::PLAYING; }, 120));
  EXPECT_EQ(game->loveBar->percentage, 0.5f);
  SOSStopAt(*game, 0.05f);
  EXPECT_EQ(game->girl->state, Girl::STATE::SLAP);
  EXPECT_EQ(game->guy->state, Guy::STATE::SINGING) << "her hand has not landed yet";
  // Her slap lands 0.45 s into her clip (after a short blend) and is over at 0.9 s.
  ASSERT_TRUE(level.RunUntil([game] { return game->guy->state == Guy::STATE::SLAPPED; }, 45));
  EXPECT_EQ(game->girl->state, Girl::STATE::SLAP);
  ASSERT_TRUE(level.RunUntil([game] { return game->girl->state == Girl::STATE::IDLE; }, 45));
  EXPECT_EQ(game->loveBar->nextPercentage, 0.5f);
  EXPECT_EQ(game->loveBar->percentage, 0.5f);
  EXPECT_FALSE(game->HasEnd());
}

TEST(SOSTiming, TheNeedleStartsASecondAfterTheBeginningAndASecondAfterEachStop) {
  testing_support::LevelHarness level;
  ASSERT_NE(level.Load("SOS_1"), nullptr);
  level.Begin();
  Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->powerBar->indicator->activeSelf()) << "the needle hides until it first swings";
  level.RunFrames(59);
  EXPECT_EQ(game->state, Game::STATE::PREPARE);
  EXPECT_FALSE(game->powerBar->isPlaying);
  // Sixty frame times add up to a hair under a second in floats: the sixty-first starts it.
  level.RunFrames(2);
  EXPECT_EQ(game->state, Game::STATE::PLAYING);
  EXPECT_TRUE(game->powerBar->isPlaying);
  level.RunFrames(20);
  SOSPress(*game);
  const float stoppedAt = game->powerBar->progressDelta;
  level.RunFrames(59);
  EXPECT_EQ(game->state, Game::STATE::WAIT_ANIM);
  EXPECT_EQ(game->powerBar->progressDelta, stoppedAt) << "the needle stays where it stopped while they react";
  level.RunFrames(2);
  EXPECT_EQ(game->state, Game::STATE::PLAYING);
  EXPECT_EQ(game->powerBar->progressDelta, 0.0f) << "it swings again from its starting end";
}

TEST(SOSTiming, PressesBeforeTheSwingOrWhileThePairReactsAreIgnored) {
  testing_support::LevelHarness level;
  ASSERT_NE(level.Load("SOS_1"), nullptr);
  level.Begin();
  Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  level.RunFrames(30);
  SOSStopAt(*game, 0.5f);
  EXPECT_EQ(game->state, Game::STATE::PREPARE);
  EXPECT_EQ(game->loveBar->nextPercentage, 0.0f);
  ASSERT_TRUE(level.RunUntil([game] { return game->state == Game::STATE::PLAYING; }, 60));
  SOSStopAt(*game, 0.5f);
  level.RunFrames(30);
  SOSStopAt(*game, 0.5f);
  SOSStopAt(*game, 0.05f);
  EXPECT_EQ(game->loveBar->nextPercentage, 0.5f);
  EXPECT_EQ(game->girl->state, Girl::STATE::LISTENING) << "no slap for a press while waiting";
  EXPECT_FALSE(game->powerBar->isPlaying);
}

TEST(SOSWin, AFullBarWinsWhateverStopsFilledIt) {
  const struct Case {
    const char* name;
    // The last stop fills the bar; none before it does.
    std::vector<float> stops;
  } cases[] = {
      {"two green stops", {0.5f, 0.3f}},
      {"four yellow stops", {0.2f, 0.8f, 0.15f, 0.85f}},
      {"misses in between cost nothing", {0.5f, 0.02f, 0.98f, 0.6f}},
      {"a green and two yellows", {0.2f, 0.5f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LevelHarness level;
    Game* game = SOSPlaying(level, "SOS_1");
    ASSERT_NE(game, nullptr);
    for (size_t stop = 0; stop < c.stops.size(); ++stop) {
      ASSERT_FALSE(game->HasEnd()) << "won after " << stop << " stops";
      ASSERT_TRUE(level.RunUntil([game] { return game->state == Game::STATE::PLAYING || game->HasEnd(); }, 120));
      SOSStopAt(*game, c.stops[stop]);
    }
    ASSERT_TRUE(level.RunUntilEnd(120));
    EXPECT_TRUE(game->HasWon());
    EXPECT_EQ(game->state, Game::STATE::RESULT);
    EXPECT_EQ(game->loveBar->percentage, 1.0f);
    EXPECT_EQ(game->guy->state, Guy::STATE::WIN);
    EXPECT_EQ(game->girl->state, Girl::STATE::WIN);
  }
}

// With a bar too slow to finish sliding before the next stop, both stops still count in full.
TEST(SOSWin, StopsMadeWhileTheBarStillSlidesAddUp) {
  testing_support::LevelHarness level;
  Game* game = SOSPlaying(level, "SOS_1");
  ASSERT_NE(game, nullptr);
  game->loveBar->speed = 0.1f;
  SOSStopAt(*game, 0.5f);
  ASSERT_TRUE(level.RunUntil([game] { return game->state == Game::STATE::PLAYING; }, 120));
  ASSERT_LT(game->loveBar->percentage, 0.5f);
  SOSStopAt(*game, 0.5f);
  EXPECT_EQ(game->loveBar->nextPercentage, 1.0f);
  ASSERT_TRUE(level.RunUntilEnd(900));
  EXPECT_TRUE(game->HasWon());
}

TEST(SOSLifecycle, EndingTheGameLetsGoOfHerEventsAndBeginningAgainTakesThemBack) {
  testing_support::LevelHarness level;
  Game* game = SOSPlaying(level, "SOS_1");
  ASSERT_NE(game, nullptr);
  HumanAnimationCatcher& catcher = *game->girl->catcher;
  game->EndGame(true);
  catcher.OnSlappingHit();
  EXPECT_NE(game->guy->state, Guy::STATE::SLAPPED) << "a level that has ended still slaps";
  game->girl->SetState(Girl::STATE::SLAP);
  catcher.OnEndSlapping();
  EXPECT_EQ(game->girl->state, Girl::STATE::SLAP);

  game->BeginGame(true);
  game->BeginGame(true);
  catcher.OnSlappingHit();
  EXPECT_EQ(game->guy->state, Guy::STATE::SLAPPED);
  catcher.OnEndSlapping();
  EXPECT_EQ(game->girl->state, Girl::STATE::IDLE);
}

// His song plays on the sound system's own players, which outlive the level: whatever ends his
// singing must stop it, or it would loop on into the next level.
TEST(SOSSong, HisSongLoopsWhileHeSingsAndStopsWithWhateverEndsIt) {
  const struct Case {
    const char* name;
    std::function<void(testing_support::LevelHarness&, Game&)> end;
  } cases[] = {
      {"her slap lands", [](testing_support::LevelHarness&, Game& game) { game.girl->catcher->OnSlappingHit(); }},
      {"the bar fills",
       [](testing_support::LevelHarness& level, Game& game) {
         ASSERT_TRUE(level.RunUntil([&game] { return game.state == Game::STATE::PLAYING; }, 120));
         SOSStopAt(game, 0.5f);
         ASSERT_TRUE(level.RunUntilEnd(120));
       }},
      {"the level is left", [](testing_support::LevelHarness&, Game& game) { game.EndGame(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LevelHarness level;
    Game* game = SOSPlaying(level, "SOS_1");
    ASSERT_NE(game, nullptr);
    SOSStopAt(*game, 0.5f);
    const engine::Ref<engine::audio::AudioSource> song = game->guy->singAmb;
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->loop());
    level.RunFrames(30);
    EXPECT_TRUE(song->isPlaying());
    c.end(level, *game);
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(game->guy->singAmb);
  }
}

}  // namespace

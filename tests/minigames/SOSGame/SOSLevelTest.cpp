// The shipped serenade levels played through the input system, as a finger taps the phone: every
// level is won by the taps of its solution, whatever the seed, and no way of tapping loses one.
// The needle swings at each level's own pace, and the zones the masks draw on the gauge are the
// zones a stop is scored by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "minigames/SOSGame/Game.h"
#include "minigames/SOSGame/Girl.h"
#include "minigames/SOSGame/Guy.h"
#include "minigames/SOSGame/LoveBar.h"
#include "minigames/SOSGame/PowerBar.h"
#include "support/LevelHarness.h"

namespace {

using SOSGame::Game;
using SOSGame::PowerBar;

class SOSSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(SOSSolutionTest, TheSolutionsTapsWinTheLevel) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasWon());
  const Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->guy->state, SOSGame::Guy::STATE::WIN);
  EXPECT_EQ(game->girl->state, SOSGame::Girl::STATE::WIN);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SOSSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("SOS", {1, 7, 23})),
                         testing_support::LevelAndSeedName);

// Taps on the input area, one every `every` frames from frame `first`, for `count` taps.
std::string SOSTapsEvery(int first, int every, int count) {
  nlohmann::json taps = nlohmann::json::array();
  for (int tap = 0; tap < count; ++tap)
    taps.push_back({{"frame", first + tap * every}, {"id", 0}, {"object", "Game/InputArea"}, {"drag", {{0, 0, 0}}}});
  return taps.dump();
}

class SOSNeverLostTest : public ::testing::TestWithParam<std::string> {};

// A tap two frames after every restart of the needle stops it next to its starting end, outside
// both zones: a minute of that is a minute of slaps, and still no loss.
TEST_P(SOSNeverLostTest, TappingBadlyForAMinuteNeverEndsTheLevel) {
  testing_support::LevelHarness level;
  ASSERT_NE(level.Load(GetParam()), nullptr);
  level.Begin();
  Game* game = level.world().FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  level.PlayScriptText(SOSTapsEvery(1, 2, 1800));
  int slaps = 0;
  bool wasSlapped = false;
  for (int frame = 0; frame < 3600; ++frame) {
    level.RunFrames(1);
    ASSERT_FALSE(level.game()->HasEnd()) << "ended at frame " << frame;
    const bool slapped = game->guy->state == SOSGame::Guy::STATE::SLAPPED;
    if (slapped && !wasSlapped) ++slaps;
    wasSlapped = slapped;
    ASSERT_EQ(game->loveBar->nextPercentage, 0.0f) << "frame " << frame;
  }
  EXPECT_EQ(game->guy->state, SOSGame::Guy::STATE::SLAPPED);
  EXPECT_GE(slaps, 1);
  EXPECT_EQ(game->loveBar->percentage, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SOSNeverLostTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKind("SOS")),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

// The needle's angle about the gauge's axis, in degrees (+58 at its start, −58 at the far end).
float SOSNeedleAngle(const PowerBar& bar) {
  const glm::vec3 up = bar.indicator->transform().localRotation() * glm::vec3(0, 1, 0);
  return glm::degrees(std::atan2(-up.x, up.y));
}

TEST(SOSNeedle, SwingsThereAndBackInTwiceTheLevelsSweepTime) {
  const struct Case {
    const char* level;
    int framesPerSwing;  // there and back, at 60 frames a second
  } cases[] = {{"SOS_1", 120}, {"SOS_2", 90}, {"SOS_3", 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    testing_support::LevelHarness level;
    ASSERT_NE(level.Load(c.level), nullptr);
    level.Begin();
    Game* game = level.world().FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    PowerBar& bar = *game->powerBar;
    ASSERT_TRUE(level.RunUntil([&] { return bar.isPlaying; }, 120));
    EXPECT_TRUE(bar.indicator->activeSelf());
    EXPECT_NEAR(SOSNeedleAngle(bar), 58, 0.01);
    // Frames at which the needle stands at either end over three swings.
    std::vector<int> farEnd, startEnd;
    for (int frame = 1; frame <= 3 * c.framesPerSwing; ++frame) {
      level.RunFrames(1);
      const float angle = SOSNeedleAngle(bar);
      if (std::abs(angle + 58) < 0.01f) farEnd.push_back(frame);
      if (std::abs(angle - 58) < 0.01f) startEnd.push_back(frame);
    }
    const int half = c.framesPerSwing / 2;
    EXPECT_EQ(farEnd, (std::vector<int>{half, half + c.framesPerSwing, half + 2 * c.framesPerSwing}));
    EXPECT_EQ(startEnd, (std::vector<int>{c.framesPerSwing, 2 * c.framesPerSwing, 3 * c.framesPerSwing}));
  }
}

// Whether the band at the needle's direction shows the zone: not under one of its two masks, whose
// pictures are discs cut along their local x axis, covering the half below it.
bool SOSZoneShowsAt(const PowerBar& bar, const engine::SceneObject& left, const engine::SceneObject& right,
                    float progress) {
  engine::Transform& needle = bar.indicator->transform();
  const glm::quat kept = needle.localRotation();
  needle.SetLocalRotation(engine::Mathf::Slerp(bar.startRotation, bar.endRotation, progress));
  const glm::vec3 onBand = needle.TransformPoint({0, 1.8f, 0});
  needle.SetLocalRotation(kept);
  for (const engine::SceneObject* mask : {&left, &right})
    if (mask->transform().InverseTransformPoint(onBand).y < 0) return false;
  return true;
}

TEST(SOSGauge, TheMasksShowEachZoneExactlyWhereAStopScoresIt) {
  const struct Case {
    const char* level;
    float greenFrom, greenTo, yellowFrom, yellowTo;
  } cases[] = {
      {"SOS_1", 0.25f, 0.75f, 0.125f, 0.875f},
      {"SOS_2", 0.3125f, 0.6875f, 0.1875f, 0.8125f},
      {"SOS_3", 0.375f, 0.625f, 0.25f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    testing_support::LevelHarness level;
    ASSERT_NE(level.Load(c.level), nullptr);
    const PowerBar* bar = level.world().FindObjectOfType<PowerBar>();
    ASSERT_NE(bar, nullptr);
    for (int step = 0; step <= 200; ++step) {
      // Sample between the edges, never on them, where a pixel either way is the picture's call.
      const float progress = (static_cast<float>(step) + 0.5f) / 201.0f;
      SCOPED_TRACE(progress);
      EXPECT_EQ(SOSZoneShowsAt(*bar, *bar->GreenMaskLeft, *bar->GreenMaskRight, progress),
                progress >= c.greenFrom && progress <= c.greenTo);
      EXPECT_EQ(SOSZoneShowsAt(*bar, *bar->YellowMaskLeft, *bar->YellowMaskRight, progress),
                progress >= c.yellowFrom && progress <= c.yellowTo);
    }
  }
}

}  // namespace

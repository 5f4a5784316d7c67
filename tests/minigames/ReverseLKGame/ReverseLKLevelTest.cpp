// The shipped reverse line knight levels played through the input system, as a finger draws on the
// phone: every level is won by the digits its solution draws, whatever the seed, and the drawing
// rules hold on a real level with its real soldier, portals and packaged digit templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/HandTutorialPath.h"
#include "minigames/ReverseLKGame/Game.h"
#include "minigames/ReverseLKGame/Portal.h"
#include "minigames/ReverseLKGame/Solider.h"
#include "minigames/ReverseLKGame/Zombie.h"
#include "support/LevelHarness.h"
#include "tools/recognizergen/DigitStrokes.h"

namespace {

using ReverseLKGame::Game;
using ReverseLKGame::Zombie;

class ReverseLKSolutionTest : public testing_support::ShippedLevelTest {};

TEST_P(ReverseLKSolutionTest, TheDrawnDigitsWinTheLevel) {
  ASSERT_TRUE(PlaysThrough(testing_support::SolutionScriptPath(levelName())));
  EXPECT_TRUE(level.game()->HasWon());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ReverseLKSolutionTest,
                         ::testing::ValuesIn(testing_support::ShippedLevelsOfKindWithSeeds("ReverseLK", {1, 7})),
                         testing_support::LevelAndSeedName);

// A drag through the drawing area of a digit drawn in another hand than the templates', in the
// drawing area's own frame, as the solution scripts draw.
std::string DigitDrag(int frame, int digit) {
  nlohmann::json points = nlohmann::json::array();
  for (const glm::vec2& point : RecognizerGen::DigitStroke(digit, {0.1f, 0.9f, 1.5f, 5, 91}))
    points.push_back({(point.x - 50) * 0.012f, (point.y - 75) * 0.012f, 0});
  return nlohmann::json{{"frame", frame}, {"id", 0}, {"object", "Game/TouchZone"}, {"drag", points}, {"every", 1}}
      .dump();
}

// Showing, fading in, tracing the digit or pausing between two passes.
bool HandIsOut(const HandTutorialPath& hand) {
  using STATE = HandTutorialPath::STATE;
  return hand.state == STATE::SHOW || hand.state == STATE::FADE_IN || hand.state == STATE::PLAYING ||
         hand.state == STATE::WAIT;
}

std::string TapInTheDrawingArea(int frame) {
  return nlohmann::json{{"frame", frame}, {"id", 0}, {"object", "Game/TouchZone"}, {"drag", {{0, 0, 0}}}}.dump();
}

// The level begun and its digit templates read; none when that fails (the test says why).
Game* BeginWithDigits(testing_support::LevelHarness& harness, const std::string& level) {
  if (!harness.Load(level)) return nullptr;
  harness.Begin();
  Game* game = harness.world().FindObjectOfType<Game>();
  EXPECT_NE(game, nullptr);
  if (!game) return nullptr;
  EXPECT_TRUE(harness.RunUntil([game] { return game->isGestureDataLoaded; }, 600)) << "no digit templates";
  return game->isGestureDataLoaded ? game : nullptr;
}

std::vector<Zombie*> ZombiesOut(testing_support::LevelHarness& harness) {
  std::vector<Zombie*> out;
  for (Zombie* zombie : harness.world().FindObjectsOfType<Zombie>())
    if (zombie->state != Zombie::STATE::NONE) out.push_back(zombie);
  return out;
}

TEST(ReverseLKDrawing, APortalDrawnTwiceWithinASecondReleasesOneZombie) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDigits(level, "ReverseLK_2");
  ASSERT_NE(game, nullptr);
  // The second 1 starts as soon as the first is lifted, well inside the portal's recharge.
  level.PlayScriptText("[" + DigitDrag(1, 1) + "," + DigitDrag(30, 1) + "]");
  level.RunFrames(60);
  const std::vector<Zombie*> out = ZombiesOut(level);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->targetPosition, game->solider->transform().position());
  EXPECT_FALSE(game->portals[1]->IsReady());
  EXPECT_TRUE(game->portals[0]->IsReady());
  EXPECT_TRUE(game->portals[2]->IsReady());
}

TEST(ReverseLKDrawing, WhatTheFingerDrawsPicksThePortal) {
  const struct Case {
    const char* name;
    std::string touch;
    size_t zombies;
    int portalUsed;
  } cases[] = {
      {"a short tap calls portal 0", TapInTheDrawingArea(1), 1, 0},
      {"a 2 calls portal 2", DigitDrag(1, 2), 1, 2},
      {"a 7 names no portal of three", DigitDrag(1, 7), 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LevelHarness level;
    Game* game = BeginWithDigits(level, "ReverseLK_2");
    ASSERT_NE(game, nullptr);
    level.PlayScriptText("[" + c.touch + "]");
    level.RunFrames(45);
    EXPECT_EQ(ZombiesOut(level).size(), c.zombies);
    for (size_t portal = 0; portal < game->portals.size(); ++portal)
      EXPECT_EQ(game->portals[portal]->IsReady(), static_cast<int>(portal) != c.portalUsed) << portal;
  }
}

// The second level teaches sending zombies close together: its soldier shoots faster than one
// portal recharges, so a player who keeps to one portal never gets through.
TEST(ReverseLKDesign, OnePortalAloneNeverBeatsTheFastSoldier) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDigits(level, "ReverseLK_2");
  ASSERT_NE(game, nullptr);
  std::string script = "[";
  // Each 0 starts as soon as the portal's ring is full again.
  for (int frame = 1; frame < 1200; frame += 105) script += (frame > 1 ? "," : "") + DigitDrag(frame, 0);
  level.PlayScriptText(script + "]");
  int released = 0;
  for (int frame = 0; frame < 1500 && !game->HasEnd(); ++frame) {
    const bool wasReady = game->portals[0]->IsReady();
    level.RunFrames(1);
    if (wasReady && !game->portals[0]->IsReady()) ++released;
  }
  EXPECT_GE(released, 10) << "the script drew too slowly to test anything";
  EXPECT_FALSE(game->HasEnd());
  EXPECT_FALSE(game->solider->IsDead());
}

TEST(ReverseLKTutorial, ADigitNamingNoPortalShowsTheHandAgain) {
  testing_support::LevelHarness level;
  Game* game = BeginWithDigits(level, "ReverseLK_1");
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->tutorialPath);
  EXPECT_TRUE(HandIsOut(*game->tutorialPath)) << "the hand shows the digit from the start";
  // A 3 in a level of one portal: the hand goes while the finger draws and comes back after.
  level.PlayScriptText("[" + DigitDrag(1, 3) + "]");
  level.RunFrames(10);
  EXPECT_FALSE(HandIsOut(*game->tutorialPath));
  level.RunFrames(40);
  EXPECT_TRUE(HandIsOut(*game->tutorialPath));
  EXPECT_TRUE(game->portals[0]->IsReady());
}

TEST(ReverseLKWin, TheLevelIsWonOnlyOnceTheSoldiersFallHasPlayed) {
  testing_support::LevelHarness level;
  ASSERT_NE(level.Load("ReverseLK_1"), nullptr);
  level.Begin();
  Game* game = level.world().FindObjectOfType<Game>();
  level.PlayScript(testing_support::SolutionScriptPath("ReverseLK_1"));
  ASSERT_TRUE(level.RunUntil([game] { return game->state == Game::STATE::RESULT; }, 1200));
  EXPECT_TRUE(game->solider->IsDead());
  EXPECT_FALSE(game->HasEnd()) << "the soldier has only begun to fall";
  // His "lose" clip runs 1.2 s (and a blend in) before it raises the end of his fall.
  level.RunFrames(60);
  EXPECT_FALSE(game->HasEnd());
  ASSERT_TRUE(level.RunUntilEnd(60));
  EXPECT_TRUE(game->HasWon());
}

}  // namespace

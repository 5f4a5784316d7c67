// The rules of draw escape on real levels: what a stroke lays down and when, lines cut where the
// drawing tip meets level geometry, and how the guy walks, rolls, turns back, wins and dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/DrawEscapseGame/DrawEscapeFixture.h"
#include "minigames/DrawEscapseGame/Saw.h"

namespace drawescape_test {
namespace {

using DrawEscapseGame::Saw;

// Well clear of everything in the first level's sky.
const glm::vec2 kSkyLeft{-1.0f, 2.0f};
const glm::vec2 kSkyRight{1.0f, 2.0f};

// A line without an edge collider gives an empty list, which the callers' checks on size or
// emptiness then report.
std::vector<glm::vec2> EdgePointsOf(const engine::SceneObject& line) {
  const auto* edge = line.GetComponent<engine::physics2d::EdgeCollider2D>();
  return edge ? edge->points() : std::vector<glm::vec2>{};
}

TEST(DrawEscapeDrawing, WhatTheFingerDrawsDecidesWhetherALineIsLaid) {
  const struct Case {
    const char* name;
    bool afterPrepare;
    std::vector<glm::vec2> points;
    int finger;
    size_t lines;
  } cases[] = {
      // The press itself draws nothing; each movement after it adds a point.
      {"a tap", true, {kSkyLeft}, 0, 0},
      {"a press and two movements are still too short", true, {{-1, 2}, {-0.9f, 2}, {-0.8f, 2}}, 0, 0},
      {"a press and three movements lay a line", true, {{-1, 2}, {-0.9f, 2}, {-0.8f, 2}, {-0.7f, 2}}, 0, 1},
      {"a long stroke in the first second", false, StrokeBetween(kSkyLeft, kSkyRight), 0, 0},
      {"a second finger", true, StrokeBetween(kSkyLeft, kSkyRight), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a level of its own, since laid lines and a running guy would carry over into
    // the next.
    DrawEscapeLevel level("DrawEscape_1");
    Game* game = level.game();
    ASSERT_NE(game, nullptr);
    if (c.afterPrepare) level.SkipPrepare();
    level.Draw(c.points, c.finger);
    // The stroke plays one point a frame; the extra frames leave time for the finger to lift and
    // the line to be laid.
    level.RunFrames(static_cast<int>(c.points.size()) + 5);
    EXPECT_EQ(game->lines().size(), c.lines);
    // Holds for every case: the points being collected are gone both after a line was laid and
    // after a stroke came to nothing.
    EXPECT_TRUE(game->positions.empty());
    EXPECT_EQ(level.Guy().state, c.lines > 0 ? STATE::RUN : STATE::IDLE) << "the guy sets off with the first line";
    EXPECT_EQ(game->shouldMoving, c.lines > 0);
  }
}

TEST(DrawEscapeDrawing, TheTutorialHandShowsFromTheStartUntilTheFirstPress) {
  DrawEscapeLevel level("DrawEscape_1");
  Game* game = level.game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->tutorial);
  // Any of these four states counts as out, so the checks do not depend on which phase of its loop
  // the hand has reached on a given frame.
  const auto handIsOut = [game] {
    using HAND = HandTutorialPath::STATE;
    const HAND state = game->tutorial->state;
    return state == HAND::SHOW || state == HAND::FADE_IN || state == HAND::PLAYING || state == HAND::WAIT;
  };
  // 30 frames here and 10 after the first press stay within the one-second prepare, so that press
  // really falls into it. SkipPrepare then runs past its end.
  level.RunFrames(30);
  EXPECT_TRUE(handIsOut());
  // A press in the first second is ignored, the hand with it.
  level.Draw({kSkyLeft});
  level.RunFrames(10);
  EXPECT_TRUE(handIsOut());
  level.SkipPrepare();
  level.Draw({kSkyLeft});
  level.RunFrames(5);
  EXPECT_FALSE(handIsOut());
}

TEST(DrawEscapeDrawing, AFinishedLineIsSolidWhereItWasDrawn) {
  DrawEscapeLevel level("DrawEscape_1");
  Game* game = level.game();
  ASSERT_NE(game, nullptr);
  level.SkipPrepare();
  const std::vector<glm::vec2> stroke = StrokeBetween(kSkyLeft, kSkyRight);
  level.Draw(stroke);
  level.RunFrames(static_cast<int>(stroke.size()) + 3);
  ASSERT_EQ(game->lines().size(), 1u);
  const engine::SceneObject& line = *game->lines().front();
  EXPECT_TRUE(line.activeInHierarchy());
  EXPECT_EQ(line.layer(), engine::Layers::NameToLayer("Brush"));
  // The points after the press, as the finger moved through them.
  const std::vector<glm::vec2> drawn(stroke.begin() + 1, stroke.end());
  const std::vector<glm::vec2> edge = EdgePointsOf(line);
  // One edge point for each movement, none merged or added. The sizes must match before the loop
  // indexes both lists.
  ASSERT_EQ(edge.size(), drawn.size());
  for (size_t i = 0; i < edge.size(); ++i) EXPECT_NEAR(glm::distance(edge[i], drawn[i]), 0, 0.02f) << i;
  const auto* filter = line.GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(filter->sharedMesh(), nullptr);
  EXPECT_GT(filter->sharedMesh()->vertexCount(), 0) << "the line keeps its baked picture";
  // The finished line has its own baked mesh, so emptying the shared renderer for the next stroke
  // must not take its picture away.
  EXPECT_EQ(game->lineRenderer->positionCount(), 0) << "the stroke being drawn is cleared";
}

TEST(DrawEscapeDrawing, AStrokeAcrossAnObstacleBecomesTwoLinesAndStartsTheGuyAtTheCut) {
  DrawEscapeLevel level("DrawEscape_1");
  Game* game = level.game();
  ASSERT_NE(game, nullptr);
  // Covers x from -0.25 to 0.25 and y from 0 to 3, so the stroke at y = 1.5 runs through its
  // middle, well away from the corners.
  level.AddObstacle("Pillar", {0, 1.5f}, {0.5f, 3});
  level.SkipPrepare();
  const std::vector<glm::vec2> stroke = StrokeBetween({-2, 1.5f}, {2, 1.5f});
  level.Draw(stroke);
  // Stops at the first line, while the stroke of 4 units, about 50 points, is still being drawn:
  // the pillar's near face is reached after 1.75 units, roughly 22 points.
  ASSERT_TRUE(level.RunUntil([game] { return !game->lines().empty(); }, 120));
  EXPECT_EQ(level.Guy().state, STATE::RUN) << "set off by the cut, before the finger is lifted";
  // Enough for the rest of the stroke, as part of it has been played already.
  level.RunFrames(static_cast<int>(stroke.size()));
  ASSERT_EQ(game->lines().size(), 2u);
  const std::vector<glm::vec2> before = EdgePointsOf(*game->lines()[0]);
  const std::vector<glm::vec2> after = EdgePointsOf(*game->lines()[1]);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  // Cut within a point or two of the pillar's faces at x = -0.25 and 0.25.
  const auto x = [](const glm::vec2& point) { return point.x; };
  // The highest x of the first line and the lowest of the second are the two cut ends. The far end
  // of the second line is the finger's last point and uncut, hence its tighter tolerance.
  EXPECT_NEAR(std::ranges::max(before, {}, x).x, -0.25f, 0.2f);
  EXPECT_NEAR(std::ranges::min(after, {}, x).x, 0.25f, 0.2f);
  EXPECT_NEAR(std::ranges::max(after, {}, x).x, 2.0f, 0.01f);
}

TEST(DrawEscapeGuy, PushedBackByAWallHeTurnsAndWalksTheOtherWayMirrored) {
  DrawEscapeLevel level("DrawEscape_1");
  ASSERT_NE(level.game(), nullptr);
  level.AddObstacle("Wall", {-1.8f, -2}, {0.3f, 2});
  level.SkipPrepare();
  // This line hangs in the sky, out of his way; it is drawn only because the first line sets him
  // off.
  level.Draw(StrokeBetween(kSkyLeft, kSkyRight));
  Character& guy = level.Guy();
  ASSERT_TRUE(level.RunUntil([&guy] { return guy.direction.x < 0; }, 300)) << "he never turned";
  const float turnedAt = guy.transform().position().x;
  // The wall's left face is at -1.8 - 0.15 = -1.95, and his position must lie more than 0.25 to
  // the left of it, so below -2.2.
  EXPECT_LT(turnedAt, -1.95f - 0.25f) << "he turned at the wall, not before it";
  EXPECT_LT(guy.transform().localScale().x, 0) << "his model faces the way he walks";
  // Mirroring is done with a negative x scale. His own localScale field has to follow the
  // transform's, or the two would disagree about the way he faces.
  EXPECT_EQ(guy.localScale.x, guy.transform().localScale().x);
  level.RunFrames(30);
  EXPECT_LT(guy.transform().position().x, turnedAt - 0.3f) << "he walks back at his own speed";
  EXPECT_EQ(guy.direction.x, -1);
}

TEST(DrawEscapeGuy, HeRollsGoingDownhillAndRunsOnFlatOrRisingLines) {
  const struct Case {
    const char* name;
    glm::vec2 to;
    bool rolls;
    // Going down steeply he leaves the line now and then, and is in the air.
    bool staysOnTheLine;
  } cases[] = {
      {"a flat bridge", {1.5f, -2.92f}, false, true},
      {"a bridge rising to the far bank", {1.5f, -2.3f}, false, true},
      {"a line sloping down into the gap", {0.6f, -3.8f}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawEscapeLevel level("DrawEscape_1");
    ASSERT_NE(level.game(), nullptr);
    level.SkipPrepare();
    level.Draw(StrokeBetween({-1.5f, -2.92f}, c.to));
    Character& guy = level.Guy();
    // Watching starts at x = -0.6 and ends at 0.2, so what he does on the way to the line does not
    // count.
    ASSERT_TRUE(level.RunUntil([&guy] { return guy.transform().position().x > -0.6f; }, 400));
    bool rolled = false, fell = false;
    // The checks for death and the level's end finish the loop when he never gets as far as 0.2.
    while (guy.transform().position().x < 0.2f && guy.state != STATE::DEAD && !level.game()->HasEnd()) {
      level.RunFrames(1);
      // Looked at after every single frame and remembered, because he can change state several
      // times on the way.
      rolled = rolled || guy.state == STATE::ROLL;
      fell = fell || guy.state == STATE::FALL;
    }
    EXPECT_EQ(rolled, c.rolls);
    if (c.staysOnTheLine) {
      EXPECT_FALSE(fell) << "stepping off the bank onto a line is no fall";
    }
  }
}

TEST(DrawEscapeGuy, HeSetsOffRunningAfterSettlingOntoTheGroundDuringThePrepare) {
  DrawEscapeLevel level("DrawEscape_1");
  ASSERT_NE(level.game(), nullptr);
  Character& guy = level.Guy();
  // Lifted by half a unit, he drops to the ground while still idle, which gives him a downward
  // movement before he sets off.
  guy.transform().SetPosition(guy.transform().position() + glm::vec3(0, 0.5f, 0));
  level.SkipPrepare();
  level.Draw(StrokeBetween(kSkyLeft, kSkyRight));
  ASSERT_TRUE(level.RunUntil([&guy] { return guy.state != STATE::IDLE; }, 120));
  level.RunFrames(30);
  EXPECT_EQ(guy.state, STATE::RUN) << "the drop before he set off was no step downhill";
}

TEST(DrawEscapeGuy, AFallingOrRollingGuyRunsAgainOnlyAfterSixRisingUpdatesInARow) {
  const struct Case {
    const char* name;
    STATE from;
    // One entry for each update, in hundredths of a unit: 1 lifts him by 0.01 and 0 leaves him
    // level.
    std::vector<float> rises;
    STATE expected;
  } cases[] = {
      {"five rising updates", STATE::FALL, {1, 1, 1, 1, 1}, STATE::FALL},
      {"six rising updates", STATE::FALL, {1, 1, 1, 1, 1, 1}, STATE::RUN},
      {"a level update starts the count again", STATE::FALL, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}, STATE::FALL},
      {"a rolling guy counts the same", STATE::ROLL, {1, 1, 1, 1, 1, 1}, STATE::RUN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawEscapeLevel level("DrawEscape_1");
    ASSERT_NE(level.game(), nullptr);
    Character& guy = level.Guy();
    guy.StartRunning();
    // Comes after StartRunning so that the case's state is the last one set.
    guy.SetState(c.from);
    // His updates alone, without the simulation in between: only what the test moves counts.
    for (const float rise : c.rises) {
      guy.transform().SetPosition(guy.transform().position() + glm::vec3(0, rise * 0.01f, 0));
      guy.UpdateGame(1.0f / 60);
    }
    EXPECT_EQ(guy.state, c.expected);
  }
}

TEST(DrawEscapeGuy, TouchingTheGoalWinsWhileFallingOrRolling) {
  for (const STATE state : {STATE::FALL, STATE::ROLL}) {
    SCOPED_TRACE(static_cast<int>(state));
    DrawEscapeLevel level("DrawEscape_1");
    Game* game = level.game();
    ASSERT_NE(game, nullptr);
    Character& guy = level.Guy();
    // Dropped onto the girl from above.
    guy.transform().SetPosition(game->girl->transform().position() + glm::vec3(-0.2f, 1.6f, 0));
    // No line is drawn in this test, so he has to be started by hand before the state under test
    // is put on him.
    guy.StartRunning();
    guy.SetState(state);
    ASSERT_TRUE(level.RunUntil([game] { return game->HasEnd(); }, 120));
    EXPECT_TRUE(game->HasWon());
    EXPECT_EQ(guy.state, STATE::FINISH);
  }
}

TEST(DrawEscapeGuy, OnceHeHasWonASawNoLongerHurtsHimAndTheLevelStaysWon) {
  DrawEscapeLevel level("DrawEscape_1");
  Game* game = level.game();
  ASSERT_NE(game, nullptr);
  level.SkipPrepare();
  // A flat line over the gap, which takes him to the goal.
  level.Draw(StrokeBetween({-1.5f, -2.92f}, {1.5f, -2.92f}));
  ASSERT_TRUE(level.RunUntil([game] { return game->HasEnd(); }, 600));
  ASSERT_TRUE(game->HasWon());
  Saw* saw = level.world().FindObjectOfType<Saw>();
  ASSERT_NE(saw, nullptr);
  // Puts the blade right onto him after the win; the frames that follow give a contact the time to
  // take effect.
  saw->movigObject->SetPosition(level.Guy().transform().position() + glm::vec3(0, 0.3f, 0));
  level.RunFrames(10);
  EXPECT_EQ(level.Guy().state, STATE::FINISH);
  EXPECT_FALSE(level.Guy().IsDeleted());
  // Even told he hit something, the game keeps its first result.
  game->HitObstacle();
  EXPECT_TRUE(game->HasWon());
}

// The angle moves by speed times seconds and is wrapped to a full turn: 0 - 20 becomes 340, 350 +
// 20 becomes 10, and 10 - 360 comes back to 10. The last case needs a wrap that holds for a step
// of a whole turn.
TEST(DrawEscapeSaw, TheBladeTurnsAtItsSpeedWithinAFullTurn) {
  const struct Case {
    const char* name;
    float rotateSpeed;
    float from;
    float seconds;
    float expected;
  } cases[] = {
      {"clockwise past zero", -200, 0, 0.1f, 340},
      {"counter-clockwise past a full turn", 200, 350, 0.1f, 10},
      {"more than a turn in one step", -200, 10, 1.8f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawEscapeLevel level("DrawEscape_1");
    Saw* saw = level.world().FindObjectOfType<Saw>();
    ASSERT_NE(saw, nullptr);
    saw->rotateSpeed = c.rotateSpeed;
    saw->zOffset = c.from;
    // Called directly with the case's own time step, as a frame of the level could not be 1.8
    // seconds long.
    saw->UpdateGame(c.seconds);
    EXPECT_NEAR(saw->zOffset, c.expected, 1e-3f);
    const glm::vec3 up = saw->movigObject->rotation() * glm::vec3(0, 1, 0);
    // A turn by a about z takes up to (-sin a, cos a), so this atan2 gives a back. Its range is
    // -180 to 180 degrees, which is why an expected 340 is compared as -20.
    EXPECT_NEAR(std::atan2(-up.x, up.y), glm::radians(c.expected > 180 ? c.expected - 360 : c.expected), 1e-3f);
  }
}

TEST(DrawEscapeSaw, ATravellingSawRunsBackAndForthAlongItsRoute) {
  DrawEscapeLevel level("DrawEscape_3");
  ASSERT_NE(level.game(), nullptr);
  Saw* travelling = nullptr;
  for (Saw* saw : level.world().FindObjectsOfType<Saw>())
    if (saw->movingComponent) travelling = saw;
  ASSERT_NE(travelling, nullptr);
  // Start beyond any real position, so the first frame replaces both.
  float left = 1e9f, right = -1e9f;
  for (int frame = 0; frame < 360; ++frame) {
    level.RunFrames(1);
    const glm::vec3 at = travelling->movigObject->position();
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    EXPECT_NEAR(at.y, -3.1f, 1e-4f);
  }
  // The extremes over the whole run show that the saw reaches both ends of its route and does not
  // overshoot either.
  EXPECT_NEAR(left, -0.9f, 0.02f);
  EXPECT_NEAR(right, 0.9f, 0.02f);
}

}  // namespace
}  // namespace drawescape_test

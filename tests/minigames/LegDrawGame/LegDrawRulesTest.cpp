// The rules of the leg-drawing climber on a shipped level: which strokes become legs, how a stroke
// is sampled and cut into capsules, what a redraw does to the climber, the wheel's speed cap, the
// progress bar and the level's gravity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LegDrawStrokes.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/LegDrawGame/Character.h"
#include "minigames/LegDrawGame/Game.h"
#include "minigames/LegDrawGame/Legs.h"
#include "support/LevelHarness.h"
#include "ui/ProgressBarHorizontal.h"

namespace {

using legdraw_testing::DrawStroke;
using legdraw_testing::StraightStroke;
using legdraw_testing::WheelStroke;
using LegDrawGame::Game;

// A shipped level, begun, with its game at hand.
class BegunLegDrawLevel {
 public:
  // A fatal gtest assertion cannot be used in a constructor, so a level that fails to load just
  // leaves game null. Each test therefore checks game before it calls any helper below, since the
  // helpers follow game without a check of their own.
  explicit BegunLegDrawLevel(const std::string& name = "LegDraw_1") {
    if (!harness.Load(name)) return;
    harness.Begin();
    game = harness.world().FindObjectOfType<Game>();
  }

  LegDrawGame::Character& climber() const { return *game->character; }
  engine::physics::Rigidbody& hip() const { return *climber().legs->body; }
  glm::vec3 hipPosition() const { return climber().legs->transform().position(); }
  // Reads 0 while there is no mesh. The tests compare the number before and after a stroke: an
  // equal number means the legs were not rebuilt.
  uint64_t meshVersion() const { return climber().mesh ? climber().mesh->version() : 0; }
  // The capsules of one leg (both legs always have the same).
  std::vector<engine::physics::CapsuleCollider*> Capsules() const {
    // Entries of the left pool that read as none are skipped. The right pool's active group must
    // then have the same size, so every call also checks that the two legs match.
    std::vector<engine::physics::CapsuleCollider*> out;
    for (const auto& object : climber().leftColliderPool->activeGroup())
      if (object) out.push_back(object->GetComponent<engine::physics::CapsuleCollider>());
    EXPECT_EQ(climber().rightColliderPool->activeGroup().size(), out.size());
    return out;
  }
  // Casts a ray straight down from the hip against the Ground layer alone, so colliders on other
  // layers do not shorten the distance. The result is -1 when there is no ground within 20 units.
  float HeightAboveGround() const {
    const auto hit =
        engine::physics::Physics::Raycast(hipPosition(), {0, -1, 0}, 20, 1u << engine::Layers::NameToLayer("Ground"));
    return hit ? hit->distance : -1;
  }

  testing_support::LevelHarness harness;
  // Points into the world that harness owns, so it is valid only as long as this object lives.
  Game* game = nullptr;
};

TEST(LegDrawStrokes, StrokesTooSmallForLegsLeaveTheLegsAsTheyWere) {
  const struct Case {
    const char* name;
    std::vector<glm::vec2> stroke;
    // How many points the line still shows after the finger is lifted: a tap leaves none, while
    // the flick leaves both of its points although it makes no legs. The flick is about 0.28 long
    // (0.2 across and 0.2 down), under the half unit needed.
    int lineLeft;
  } cases[] = {
      {"a tap", {{2, 7}}, 0},
      {"a flick shorter than half a unit", {{2, 7}, {2.2f, 6.8f}}, 2},
  };
  for (const Case& c : cases) {
    // Both starts matter: without legs the small stroke must not begin the game, and with legs it
    // must not replace or remove them.
    for (const bool hadLegs : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hadLegs ? " after legs were drawn" : " before any legs"));
      BegunLegDrawLevel level;
      ASSERT_NE(level.game, nullptr);
      if (hadLegs) DrawStroke(*level.game, WheelStroke({2, 8}, 1.2f));
      // Taken after the optional wheel and before the small stroke, so the comparisons below see
      // only what the small stroke did.
      const uint64_t mesh = level.meshVersion();
      const size_t capsules = level.Capsules().size();
      DrawStroke(*level.game, c.stroke);
      EXPECT_EQ(level.meshVersion(), mesh);
      EXPECT_EQ(level.Capsules().size(), capsules);
      EXPECT_EQ(level.climber().isGameBegin, hadLegs);
      // A kinematic body is not moved by gravity, so the climber hangs in place until a stroke has
      // given him something to stand on.
      EXPECT_EQ(level.hip().isKinematic(), !hadLegs) << "the hip waits for its first legs";
      EXPECT_EQ(level.game->lineRenderer->positionCount(), c.lineLeft);
      EXPECT_FALSE(level.game->isTouchDown);
    }
  }
}

TEST(LegDrawStrokes, AStraightStrokeStoresTwoPointsAndMakesOneCapsuleAsLongAsTheStroke) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  const std::vector<glm::vec2> stroke = StraightStroke({1, 7}, {1, 5.2f}, 12);
  // The finger is kept down here so that the stored points can be counted before the release turns
  // them into legs.
  DrawStroke(*level.game, stroke, false);
  EXPECT_EQ(level.game->points.size(), 2u) << "every later sample goes on in the same direction";
  engine::PointerEventData finger;
  level.game->OnPointerUp(finger);
  const std::vector<engine::physics::CapsuleCollider*> capsules = level.Capsules();
  ASSERT_EQ(capsules.size(), 1u);
  EXPECT_NEAR(capsules[0]->height(), 1.8f, 1e-4f) << "the leg is as long as the drawn stroke";
  EXPECT_NEAR(capsules[0]->radius(), level.climber().legSize / 3, 1e-6f);
  // Capsules are placed relative to the start of the stroke: it runs 1.8 down, from 7 to 5.2, so
  // the middle of the leg lies at -0.9.
  EXPECT_NEAR(capsules[0]->transform().localPosition().y, -0.9f, 1e-4f);
  const engine::Bounds& bounds = level.climber().mesh->bounds();
  // A square tube whose diagonal is the leg's thickness, open at its ends.
  EXPECT_NEAR(bounds.size().y, 1.8f, 1e-4f);
  EXPECT_NEAR(bounds.size().x, level.climber().legSize * std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(bounds.size().z, level.climber().legSize * std::sqrt(0.5f), 1e-4f);
}

TEST(LegDrawStrokes, AStrokeOfMoreThanTwoHundredPointsBecomesLegsWhileTheFingerIsDown) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  // A spiral turning a degree a sample: every sample is stored.
  std::vector<glm::vec2> spiral;
  // 320 samples are well past the limit, so the stroke is cut off in the middle and the samples
  // after that have to be ignored.
  for (int i = 0; i < 320; ++i) {
    const float angle = glm::radians(static_cast<float>(i));
    spiral.push_back(glm::vec2(2, 7) + (0.5f + 0.004f * i) * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  DrawStroke(*level.game, spiral, false);
  EXPECT_TRUE(level.climber().isGameBegin) << "the legs came before the finger was lifted";
  EXPECT_FALSE(level.game->isTouchDown);
  // The point that goes over the limit is stored too, hence one more than MAX_POINTS. An exact
  // count also shows that the rest of the spiral added nothing.
  EXPECT_EQ(level.game->points.size(), static_cast<size_t>(Game::MAX_POINTS + 1));
  EXPECT_EQ(level.game->lineRenderer->positionCount(), 0);
  const uint64_t mesh = level.meshVersion();
  // The finger goes on and is lifted: nothing more happens until the next press.
  engine::PointerEventData finger;
  // A place well away from the spiral, which a stroke still in progress would have stored as a new
  // point.
  finger.pointerCurrentRaycast.worldPosition = {3, 3, legdraw_testing::kSurfaceZ};
  level.game->OnDrag(finger);
  level.game->OnPointerUp(finger);
  EXPECT_EQ(level.game->points.size(), static_cast<size_t>(Game::MAX_POINTS + 1));
  EXPECT_EQ(level.meshVersion(), mesh);
}

TEST(LegDrawStrokes, TheStrokeIsCutIntoNearlyStraightRunsOfOneCapsuleEach) {
  const struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    // In the right-angle case the first run holds (0,0), (0,-1), (0,-2) and (1,-2). Its centre is
    // the mean of those four points, (0.25, -1.25), not the midpoint between its ends, and its
    // height is the distance from first to last, the root of 1 + 4. The second run starts again at
    // (1,-2), so neighbouring capsules share a point.
    std::vector<glm::vec3> centres;  // x, y and the capsule's height in z
    // The direction from a run's first point to its last. The first run of the right-angle case
    // goes 1 across and 2 down, which gives -63.4349; the second run of the zigzag goes from (2,0)
    // to (5,1), which gives 18.4349.
    std::vector<float> degrees;
  } cases[] = {
      {"three points in a line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 0, 2}}, {0}},
      {"down, then a right angle: the bend joins the first run, the foot gets its own",
       {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {1, -2, 0}, {2, -2, 0}},
       {{0.25f, -1.25f, std::sqrt(5.f)}, {1.5f, -2, 1}},
       {-63.4349f, 0}},
      {"a zigzag: a run that starts at a bend takes its first segment untested",
       {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}},
       {{1, 1.f / 3, 2}, {11.f / 3, 1.f / 3, std::sqrt(10.f)}},
       {0, 18.4349f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BegunLegDrawLevel level;
    ASSERT_NE(level.game, nullptr);
    // The points skip the sampling of a drawn stroke, which would drop the middle one of three
    // points in a line before the cutting saw it.
    level.climber().GenerateCollider(c.points, 0.1f);
    const std::vector<engine::physics::CapsuleCollider*> capsules = level.Capsules();
    ASSERT_EQ(capsules.size(), c.centres.size());
    for (size_t i = 0; i < capsules.size(); ++i) {
      const engine::Transform& node = capsules[i]->transform();
      EXPECT_NEAR(node.localPosition().x, c.centres[i].x, 1e-4f) << i;
      EXPECT_NEAR(node.localPosition().y, c.centres[i].y, 1e-4f) << i;
      EXPECT_NEAR(capsules[i]->height(), c.centres[i].z, 1e-4f) << i;
      // The capsule's length lies along its node's local x axis, so turning that axis by the
      // node's rotation gives the direction of the leg, sign included.
      const glm::vec3 axis = node.localRotation() * glm::vec3(1, 0, 0);
      EXPECT_NEAR(glm::degrees(std::atan2(axis.y, axis.x)), c.degrees[i], 1e-2f) << i;
    }
  }
}

TEST(LegDrawRedraw, NewLegsLiftTheClimberTwoUnitsClearAndHeKeepsHisPlace) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  DrawStroke(*level.game, WheelStroke({2, 8}, 1.0f));
  level.harness.RunFrames(45);
  const glm::vec3 before = level.hipPosition();
  ASSERT_GT(before.x, level.game->character->transform().position().x - 3) << "he has not moved";
  ASSERT_LT(level.HeightAboveGround(), 1.5f);
  const float progress = level.game->progressBar->currentProgress;
  EXPECT_GT(progress, 0);
  DrawStroke(*level.game, WheelStroke({2, 8}, 1.7f));
  // Measured before another frame is run, so gravity has had no time to pull him down from the
  // height the redraw gave him.
  EXPECT_NEAR(level.HeightAboveGround(), LegDrawGame::Character::MAX_Y, 1e-3f);
  EXPECT_NEAR(level.hipPosition().x, before.x, 1e-4f);
  // The wheel is 3.4 across, and the tube adds half of its side above and half below, which makes
  // one whole side. The first wheel, of radius 1, would come out 1.4 smaller.
  EXPECT_NEAR(level.climber().mesh->bounds().size().y, 2 * 1.7f + level.climber().legSize * std::sqrt(0.5f), 0.05f)
      << "the new legs are in";
  level.harness.RunFrames(30);
  EXPECT_GT(level.hipPosition().x, before.x) << "he rolls on from where he was";
  EXPECT_GT(level.game->progressBar->currentProgress, progress);
}

TEST(LegDrawWheel, TheWheelNeverSpinsFasterThanTheCap) {
  BegunLegDrawLevel level("LegDraw_2");
  ASSERT_NE(level.game, nullptr);
  level.harness.PlayScript(testing_support::SolutionScriptPath("LegDraw_2"));
  float fastest = 0;
  // The speed is read after every frame, because a peak between two distant samples would be
  // missed. The loop stops at the end of the level or after 1200 frames.
  for (int frame = 0; frame < 1200 && !level.game->HasEnd(); ++frame) {
    level.harness.RunFrames(1);
    fastest = std::max(fastest, glm::length(level.hip().angularVelocity()));
  }
  EXPECT_LE(fastest, 7.f + 1e-3f);
  // Without this lower bound the test would also pass for a wheel that hardly turns and never
  // meets the cap.
  EXPECT_GT(fastest, 6.5f) << "the contacts push the wheel up to the cap";
}

TEST(LegDrawProgress, TheBarStandsStillWhileAStrokeIsInProgress) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  DrawStroke(*level.game, WheelStroke({2, 8}, 1.4f));
  level.harness.RunFrames(30);
  const float rolling = level.game->progressBar->currentProgress;
  // The bar must have left zero first, or standing still later would prove nothing.
  ASSERT_GT(rolling, 0);
  const std::vector<glm::vec2> next = WheelStroke({2, 8}, 1.4f);
  // Only the first six points are drawn and the finger stays down, so the next 30 frames pass with
  // the stroke unfinished.
  DrawStroke(*level.game, {next.begin(), next.begin() + 6}, false);
  level.harness.RunFrames(30);
  EXPECT_EQ(level.game->progressBar->currentProgress, rolling);
  DrawStroke(*level.game, {next.begin() + 6, next.end()}, true);
  level.harness.RunFrames(30);
  EXPECT_GT(level.game->progressBar->currentProgress, rolling);
}

TEST(LegDrawGravity, TheLevelPullsAtFifteenAndGivesTheOldGravityBack) {
  testing_support::LevelHarness harness;
  ASSERT_NE(harness.Load("LegDraw_1"), nullptr);
  // Read after loading and before Begin, since it is Begin that sets the level's own gravity.
  const glm::vec3 before = engine::physics::Physics::gravity();
  harness.Begin();
  EXPECT_EQ(engine::physics::Physics::gravity(), glm::vec3(0, -15, 0));
  harness.game()->EndGame(false);
  EXPECT_EQ(engine::physics::Physics::gravity(), before);
  // A level ended twice, or never begun, leaves the gravity alone.
  engine::physics::Physics::SetGravity({0, -2, 0});
  // The gravity was just set to a value other than the level's, so a second restore by this call
  // would overwrite it and show up below.
  harness.game()->EndGame(false);
  EXPECT_EQ(engine::physics::Physics::gravity(), glm::vec3(0, -2, 0));
}

TEST(LegDrawWin, AfterTheWinNewStrokesChangeNothing) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  level.harness.PlayScript(testing_support::SolutionScriptPath("LegDraw_1"));
  ASSERT_TRUE(level.harness.RunUntilEnd());
  ASSERT_TRUE(level.game->HasWon());
  EXPECT_FALSE(level.game->isGameStarted);
  EXPECT_EQ(level.hip().angularDrag(), LegDrawGame::Legs::GOAL_ANGULAR_DRAG);
  EXPECT_TRUE(level.game->pHeart->isPlaying()) << "hearts over the girl";
  // Two ways to new legs are tried after the win: a stroke through the game, and a direct call to
  // the climber that passes the game by. Neither may rebuild the mesh.
  const uint64_t mesh = level.meshVersion();
  DrawStroke(*level.game, WheelStroke({2, 8}, 2.0f));
  level.climber().UpdateMesh({{0, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(level.meshVersion(), mesh);
  EXPECT_EQ(level.game->progressBar->currentProgress, 1);
}

TEST(LegDrawTutorial, TheHandShowsAWheelUntilTheFirstPress) {
  BegunLegDrawLevel level;
  ASSERT_NE(level.game, nullptr);
  ASSERT_TRUE(level.game->tutorial);
  level.harness.RunFrames(10);
  using STATE = HandTutorialPath::STATE;
  // The hand counts as shown in any of these four states, so the test does not depend on where in
  // its loop the tenth frame falls.
  const auto out = [&] {
    const STATE state = level.game->tutorial->state;
    return state == STATE::SHOW || state == STATE::FADE_IN || state == STATE::PLAYING || state == STATE::WAIT;
  };
  EXPECT_TRUE(out());
  DrawStroke(*level.game, WheelStroke({2, 8}, 1.4f));
  // The hand gets 30 frames after the press to leave the screen before it is checked again.
  level.harness.RunFrames(30);
  EXPECT_FALSE(out());
}

// What each level teaches, kept true: legs that would do elsewhere fail where they should.
TEST(LegDrawDesign, LegsThatDoNotFitTheLevelNeverReachTheGirl) {
  const struct Case {
    const char* level;
    const char* name;
    // One wheel of this radius is drawn and never redrawn. Both sizes fail on LegDraw_3, so
    // neither of them alone is enough for that level.
    float radius;
  } cases[] = {
      {"LegDraw_2", "short legs cannot climb its steps", 0.9f},
      {"LegDraw_3", "long legs from the start are stopped by the ledge", 1.8f},
      {"LegDraw_3", "short legs alone cannot climb its high step", 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + ": " + c.name);
    BegunLegDrawLevel level(c.level);
    ASSERT_NE(level.game, nullptr);
    // The stroke is played as a script through the input system, starting at frame 10, as a player
    // would draw it.
    level.harness.PlayScriptText("[" + legdraw_testing::StrokeScript(10, WheelStroke({3, 7}, c.radius)) + "]");
    // False means that the level was still running after 2400 frames, so the climber had neither
    // won nor lost.
    EXPECT_FALSE(level.harness.RunUntilEnd(40 * 60));
    // A stroke that missed the drawing surface would also never reach the girl; this makes sure
    // that the legs themselves were put to the test.
    EXPECT_TRUE(level.climber().isGameBegin) << "the legs were drawn";
  }
}

}  // namespace

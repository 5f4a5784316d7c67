// The rules of rose delivery on the shipped levels: what the finger's stroke makes of a path,
// when the couriers set off, how they walk, when guards see them, how roses change hands and when
// the level is decided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeliveryFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "gameplay/DrawnPath.h"
#include "gameplay/GroundCanvas.h"
#include "gameplay/PathDrawing.h"
#include "gameplay/PathOwner.h"
#include "minigames/PathDeliveryGame/V1/Bullet.h"
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"
#include "minigames/PathDeliveryGame/V1/MovingItem.h"

namespace {

using delivery_testing::DeliveryLevel;
using delivery_testing::GroundDrag;
using delivery_testing::Script;
using PathDeliveryGame::V1::Character;
using PathDeliveryGame::V1::Game;
using PathDeliveryGame::V1::Gunner;
using PathDeliveryGame::V1::Human;
using STATE = Character::STATE;

// The number of points added is the distance over the spacing of 0.075, rounded up: 0.3 gives 4,
// and 0.31 gives 4.13 and so 5. A point closer than the spacing is still added, as the end of the
// path has to be where the finger is.
TEST(DeliveryPath, AFingerPointFarFromTheLastIsFilledInAtTheSpacing) {
  const struct Case {
    const char* name;
    float distance;
    size_t added;
  } cases[] = {
      {"closer than the spacing: kept as it is", 0.05f, 1},
      {"exactly the spacing", 0.075f, 1},
      {"0.3 away: four evenly spaced points", 0.3f, 4},
      {"just over four spacings: five", 0.31f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnPath path;
    path.AddPoint({0, 0, 2}, 0);
    path.AddPoint({c.distance, 0, 2}, 0);
    ASSERT_EQ(path.size(), 1 + c.added);
    EXPECT_FLOAT_EQ(path[path.size() - 1].x, c.distance) << "the last point is the finger's";
    for (size_t i = 1; i < path.size(); ++i) {
      EXPECT_LE(glm::distance(path[i - 1], path[i]), DrawnPath::MAX_DISTANCE + 1e-6f);
      // The gaps share the distance equally: 0.31 becomes five gaps of 0.062, not four of 0.075
      // with a short one left over.
      EXPECT_NEAR(glm::distance(path[i - 1], path[i]), c.distance / static_cast<float>(c.added), 1e-5f);
    }
  }
}

// The second argument of AddPoint replaces the height of the point, so 0.7 and -2 both come out as
// 0.25. The loop covers the points filled in between as well.
TEST(DeliveryPath, PointsLieAtTheWalkersHeightWhereverTheFingerRayMetTheGround) {
  DrawnPath path;
  path.AddPoint({0, 0.7f, 0}, 0.25f);
  path.AddPoint({0.3f, -2, 0}, 0.25f);
  for (const glm::vec3& point : path.Points()) EXPECT_FLOAT_EQ(point.y, 0.25f);
}

// The two offsets bracket the reach, which lies between 1.2 and 1.3. Each case begins its own
// level, so a path drawn in one cannot start the run in the next.
TEST(DeliveryDrawing, OnlyATouchWithinReachOfACourierStartsItsPath) {
  const struct Case {
    const char* name;
    float offset;  // from the courier, sideways
    bool drawn;
  } cases[] = {
      {"1.2 from the courier", 1.2f, true},
      {"1.3 from the courier", 1.3f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeliveryLevel level;
    ASSERT_TRUE(level.Begin("PathDelivery_1"));
    const glm::vec3 start = level.Courier(0).transform().position();
    const glm::vec2 touch{start.x + c.offset, start.z};
    level.harness.PlayScriptText(Script({GroundDrag(1, {touch, touch + glm::vec2(0, 2)})}));
    // The 2 unit drag takes about eight points at one a frame, so 20 frames see it through to the
    // lift and the change of state after it.
    level.harness.RunFrames(20);
    EXPECT_EQ(level.Courier(0).HasPath(), c.drawn);
    // One path is enough to start this level, so the state tells the same as HasPath: it runs if
    // the stroke was taken and goes on waiting if not.
    EXPECT_EQ(level.game->gameState == Game::GameState::RUNNING, c.drawn);
    if (!c.drawn) continue;
    // The path starts where the finger was, not at the courier, and follows it at the spacing.
    const DrawnPath& path = level.Courier(0).Path;
    EXPECT_NEAR(path[0].x, touch.x, 0.02f);
    EXPECT_NEAR(path[path.size() - 1].z, touch.y + 2, 0.02f);
  }
}

TEST(DeliveryDrawing, TheCouriersSetOffOnlyOnceEveryOneHasAPath) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_3"));
  Character& blue = level.Courier(0);
  const glm::vec3 blueStart = blue.transform().position();
  int afterBlue = 0;
  const std::string blueDrag = GroundDrag(1, {{-3.3f, -3.8f}, {-3.3f, -2.0f}}, &afterBlue);
  level.harness.PlayScriptText(Script({blueDrag}));
  // The 30 frames after the touch has ended give the blue courier time to set off too early, if it
  // were going to.
  level.harness.RunFrames(afterBlue + 30);
  EXPECT_TRUE(blue.HasPath());
  EXPECT_EQ(level.game->gameState, Game::GameState::DRAWING);
  EXPECT_EQ(blue.transform().position(), blueStart) << "nobody walks while a path is missing";
  level.harness.PlayScriptText(Script({GroundDrag(1, {{3.3f, -3.8f}, {3.3f, -2.6f}})}));
  level.harness.RunFrames(30);
  EXPECT_EQ(level.game->gameState, Game::GameState::RUNNING);
  EXPECT_NE(blue.transform().position(), blueStart);
}

// A walker far from every stroke that never gets a path, so the drawing phase lasts.
class WalkerWithoutPath final : public PathOwner {
 public:
  glm::vec3 PathStart() const override { return {40, 0, 40}; }
  engine::Color PathColor() const override { return engine::Color::White(); }
};

// Calls the drawing object directly, without touch input, so the strokes can be given as exact
// points and the canvas compared between them. The third walker keeps TouchUp answering false even
// when blue and orange both have their paths, which leaves the level open for the redraw.
TEST(DeliveryDrawing, RedrawingAPathWipesTheCanvasButKeepsTheOtherCouriersPath) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_3"));
  GroundCanvas& canvas = level.game->canvasRenderer->canvas;
  ASSERT_TRUE(canvas.brush.Ready()) << "the ground canvas did not set up";
  Character& blue = level.Courier(0);
  Character& orange = level.Courier(1);
  WalkerWithoutPath third;
  const std::vector<PathOwner*> walkers{&blue, &orange, &third};
  PathDrawing& drawing = level.game->drawing;
  const float spacing = level.game->canvasRenderer->maxBrushDistance;
  // A whole stroke in three events: press at one end, one drag to the middle, lift at the other
  // end. The points between them come from the filling in at the spacing.
  const auto stroke = [&](const glm::vec3& from, const glm::vec3& to) {
    drawing.TouchDown(from, walkers, canvas, spacing);
    drawing.TouchDrag((from + to) * 0.5f, canvas, spacing);
    return drawing.TouchUp(to, walkers, canvas, spacing);
  };
  const glm::vec3 blueStart = blue.transform().position();
  const glm::vec3 orangeStart = orange.transform().position();
  EXPECT_FALSE(stroke(blueStart, blueStart + glm::vec3(2.5f, 0, 0)));
  // The count of painted pixels stands for what is visible. It is copied after each stroke, as the
  // next one changes it in place.
  const int blueLine = canvas.brush.canvasBitCount;
  EXPECT_GT(blueLine, 0);
  EXPECT_FALSE(stroke(orangeStart, orangeStart + glm::vec3(0, 0, 2.5f)));
  const int bothLines = canvas.brush.canvasBitCount;
  EXPECT_GT(bothLines, blueLine) << "the orange line is painted beside the blue one";
  const size_t orangePoints = orange.Path.size();
  EXPECT_FALSE(stroke(blueStart, blueStart + glm::vec3(0, 0, 0.6f)));
  // The new line is 0.6 long against 2.5 for each old one. Had either old line stayed, the count
  // would be at or above that of a full line, so being below blueLine shows that both are gone.
  EXPECT_LT(canvas.brush.canvasBitCount, blueLine) << "both old lines are wiped; only the short new one shows";
  EXPECT_EQ(orange.Path.size(), orangePoints) << "the orange courier keeps its path";
  EXPECT_NEAR(blue.Path[blue.Path.size() - 1].z, blueStart.z + 0.6f, 1e-4f) << "the blue path is the new one";
  EXPECT_EQ(level.game->gameState, Game::GameState::DRAWING);
}

// Whether the canvas pixel under a ground point is painted: the ground quad shows canvas pixel
// (u, v) at world (-x, -z) x 5 / 3 brush heights from its centre.
bool PaintedUnder(const BrushCanvas& canvas, const glm::vec3& ground) {
  const glm::vec2 point = GroundCanvas::ToCanvas(ground) * GroundCanvas::WORLD_TO_CANVAS;
  // Canvas points are measured from the centre, so half the size is added to move them to
  // 0..canvasSize before they are scaled to a column and a row.
  const float half = canvas.canvasSize * 0.5f;
  const int a = static_cast<int>((point.x + half) / canvas.canvasSize * static_cast<float>(canvas.canvasCol));
  const int b = static_cast<int>((point.y + half) / canvas.canvasSize * static_cast<float>(canvas.canvasRow));
  // The map holds one word for each tile of 8 x 8 pixels, tile row after tile row. Pixel (19, 10)
  // lies in tile column 2 of tile row 1, so its index is 2 + canvasGroupCol.
  const size_t tile =
      static_cast<size_t>(a / 8) + static_cast<size_t>(canvas.canvasGroupCol) * static_cast<size_t>(b / 8);
  // Within the tile the bits also run row by row: pixel (19, 10) is at row 2, column 3 of its
  // tile, so bit 2 * 8 + 3 = 19.
  return (canvas.canvasMap.at(tile) >> ((b % 8) * 8 + a % 8) & 1u) != 0;
}

// The three points checked are the middle of the first leg, the corner, and a point four fifths
// along the second leg. Checking their mirror images catches a canvas axis that is flipped or left
// unflipped, which would still paint a line of the right shape.
TEST(DeliveryDrawing, TheLineIsPaintedUnderThePathAndNowhereElse) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_1"));
  const BrushCanvas& canvas = level.game->canvasRenderer->canvas.brush;
  ASSERT_TRUE(canvas.Ready());
  // Up and to the right of the courier; its mirror images across either axis stay clean.
  level.harness.PlayScriptText(Script({GroundDrag(1, {{0, -3.3f}, {2.0f, -1.0f}, {2.5f, 1.5f}})}));
  level.harness.RunFrames(30);
  for (const glm::vec3 on : {glm::vec3(1.0f, 0, -2.15f), glm::vec3(2.0f, 0, -1.0f), glm::vec3(2.4f, 0, 1.0f)}) {
    EXPECT_TRUE(PaintedUnder(canvas, on)) << on.x << ", " << on.z;
    EXPECT_FALSE(PaintedUnder(canvas, {-on.x, 0, on.z})) << "mirrored across x: " << -on.x << ", " << on.z;
    EXPECT_FALSE(PaintedUnder(canvas, {on.x, 0, -on.z})) << "mirrored across z: " << on.x << ", " << -on.z;
  }
}

// The path is put in by hand and the run started by setting the state, so no touch input shifts
// the frame count. As each step leaves 3 / 6.8 of the way to go, the lag behind the points settles
// at 3 / 3.8 of the spacing, about 0.059, which is why the courier ends within 0.075 of the last
// point.
TEST(DeliveryRun, ACourierWalksOnePathPointAFrameThenVanishes) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_1"));
  Character& courier = level.Courier(0);
  const glm::vec3 start = courier.transform().position();
  // Away from the girl, so nothing stops it.
  for (float x = 0.1f; x <= 3.0f; x += 0.3f) courier.AddPoint(start + glm::vec3(x, 0, 0));
  // Ten points go in, from 0.1 to 2.8 ahead, and each gap of 0.3 is filled to about four, so the
  // path has some 37 points. The length is read back because rounding may add a few.
  const int points = courier.PathLength();
  ASSERT_GT(points, 30);
  level.game->SetGameState(Game::GameState::RUNNING);
  EXPECT_EQ(courier.state, STATE::RUN);
  // Stops one frame before the end to show that the courier is still running on its last point;
  // the single frame after it then finishes the path.
  level.harness.RunFrames(points - 1);
  EXPECT_EQ(courier.pointIndex, points - 1);
  EXPECT_EQ(courier.state, STATE::RUN);
  level.harness.RunFrames(1);
  EXPECT_FALSE(courier.animator->sceneObject().activeSelf()) << "the model is gone with the pop";
  // Nobody got a rose, so the level is lost in the same frame and the courier plays "lose".
  EXPECT_TRUE(level.game->HasEnd());
  EXPECT_EQ(courier.state, STATE::LOSE);
  // Every step lands 3 / 6.8 of the way short of its point, so it ends within a spacing of the last.
  EXPECT_LT(glm::distance(courier.transform().position(), courier.Path[points - 1]), DrawnPath::MAX_DISTANCE);
}

// targetCount is the number of roses handed over. The loss is decided once the path is used up,
// and here that happens with the count still at 0.
TEST(DeliveryRun, APathThatEndsShortOfThePersonLosesOnceTheCourierIsDone) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_1"));
  level.harness.PlayScript(testing_support::LosingScriptPath("PathDelivery_1"));
  ASSERT_TRUE(level.harness.RunUntilEnd());
  EXPECT_FALSE(level.game->HasWon());
  Human* girl = level.Person("Girl");
  ASSERT_NE(girl, nullptr);
  EXPECT_FALSE(girl->hadFlower);
  EXPECT_EQ(level.game->targetCount, 0);
  EXPECT_EQ(level.Courier(0).state, STATE::LOSE) << "the surviving courier plays its lose clip";
}

TEST(DeliveryRun, TwoPeopleOfWhomOneGetsARoseLoseTheLevel) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_2"));
  // Up the left edge past the left girl only.
  level.harness.PlayScriptText(Script({GroundDrag(1, {{-2.8f, -3.6f}, {-3.7f, -1.5f}, {-3.7f, 2.4f}, {-2.0f, 4.4f}})}));
  // The run ends when the only courier has finished, with one rose of two delivered.
  ASSERT_TRUE(level.harness.RunUntilEnd());
  EXPECT_FALSE(level.game->HasWon());
  EXPECT_EQ(level.game->targetCount, 1);
  EXPECT_TRUE(level.Person("Girl Left")->hadFlower);
  EXPECT_FALSE(level.Person("Girl Right")->hadFlower);
  // This level has a guard as well; LOSE and not DIE shows that the missing rose decided it, not a
  // shot.
  EXPECT_EQ(level.Courier(0).state, STATE::LOSE);
}

TEST(DeliveryHandOver, ACourierPassingAPersonTwiceHandsOverOnce) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_1"));
  // Past the girl, round behind her and past her again on the way back.
  level.harness.PlayScriptText(
      Script({GroundDrag(1, {{0, -3.3f}, {0.5f, 2.6f}, {1.5f, 4.0f}, {-1.2f, 4.0f}, {-0.5f, 2.4f}, {-2.5f, -1.0f}})}));
  Character& courier = level.Courier(0);
  int handOvers = 0;
  STATE before = courier.state;
  // Steps a single frame at a time so that no change of state is missed. The limit of 1800 frames
  // keeps the test from hanging if the level is never decided.
  for (int frame = 0; frame < 1800 && !level.game->HasEnd(); ++frame) {
    level.harness.RunFrames(1);
    // Counts entries into ATTACK, not frames spent in it, since the state lasts as long as the
    // hand-over does.
    if (courier.state == STATE::ATTACK && before != STATE::ATTACK) ++handOvers;
    before = courier.state;
  }
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(level.game->targetCount, 1);
  EXPECT_TRUE(level.game->HasWon());
}

// The couple of the third level, served by the blue courier alone (the guards and the cart taken
// out of play): the girl passes the rose on to the boy, whose partner already has one.
class DeliveryCouple : public testing::Test {
 protected:
  // A failed assertion here also keeps the test body from running, so the body can rely on a begun
  // level with both strokes queued.
  void SetUp() override {
    ASSERT_TRUE(level.Begin("PathDelivery_3"));
    for (Gunner* guard : level.harness.world().FindObjectsOfType<Gunner>()) level.game->RemoveObject(guard);
    for (auto* cart : level.harness.world().FindObjectsOfType<PathDeliveryGame::V1::MovingItem>()) {
      level.game->RemoveObject(cart);
      // Taking the cart out of the game leaves its model in the scene, so that is switched off
      // separately.
      cart->Display->sceneObject().SetActive(false);
    }
    int next = 0;
    const std::string blue =
        GroundDrag(1, {{-3.2f, -3.8f}, {-0.5f, 1.0f}, {0, 3.0f}, {1.9f, 3.5f}, {1.7f, 4.6f}}, &next);
    // Orange needs a path too, or nobody sets off; its way leads past the girl on the left. Both
    // drags use touch id 0, so this one starts five frames after the first has ended and they
    // cannot overlap.
    const std::string orange = GroundDrag(next + 5, {{3.2f, -3.8f}, {-2.6f, 3.0f}, {-2.9f, 4.6f}});
    level.harness.PlayScriptText(Script({blue, orange}));
  }

  DeliveryLevel level;
};

TEST_F(DeliveryCouple, OneCourierServesBothAndTheWinWaitsForTheLastHandOverClip) {
  // isFinishRun turns true when the walking is over, while waitAnimCount still counts the
  // hand-over clips being played. The level may be decided only when both are done, and this stops
  // in the gap between them.
  ASSERT_TRUE(level.harness.RunUntil([&] { return level.game->isFinishRun; }, 1800));
  EXPECT_GT(level.game->waitAnimCount, 0) << "the boy is still taking his rose";
  EXPECT_FALSE(level.game->HasEnd());
  ASSERT_TRUE(level.harness.RunUntilEnd());
  EXPECT_TRUE(level.game->HasWon());
  EXPECT_EQ(level.game->targetCount, 3) << "two roses for the couple, one for the girl on the left";
  EXPECT_EQ(level.game->waitAnimCount, 0);
  Human* girl = level.Person("Girl");
  Human* boy = level.Person("Boy");
  ASSERT_TRUE(girl && boy);
  EXPECT_TRUE(girl->hadFlower && boy->hadFlower);
  // The boy's partner holds a rose already: he skips giving and finishes.
  EXPECT_EQ(boy->state, Human::STATE::FINISH);
  EXPECT_EQ(girl->state, Human::STATE::FINISH);
}

// Nothing runs between the cases: guard and courier are placed by hand and CanSee is asked
// directly. The pairs narrow down one limit each: the range lies between 2.3 and 3.0, and half the
// cone, 35 degrees, lies between 30 and 45.
TEST(DeliveryGuard, SeesACourierInsideItsConeAndRangeButNotOutsideOrBehindAWall) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_2"));
  Gunner* guard = level.Guard("Guard");
  ASSERT_NE(guard, nullptr);
  Character& courier = level.Courier(0);
  // Read once, as the offsets of the cases are all taken from this spot.
  const glm::vec3 at = guard->display->position();
  const struct Case {
    const char* name;
    float facing;  // degrees about the vertical axis; 0 looks north (+z)
    glm::vec2 offset;
    bool seen;
  } cases[] = {
      {"ahead, within range", 0, {0, 2.3f}, true},
      {"ahead, beyond range", 0, {0, 3.0f}, false},
      {"30 degrees off, inside the 70 degree cone", 0, {1.0f, 1.73f}, true},
      {"45 degrees off, outside the cone", 0, {1.5f, 1.5f}, false},
      {"behind", 0, {0, -1.7f}, false},
      {"west, in front of the hedge", -90, {-1.0f, 0}, true},
      {"west, behind the hedge", -90, {-2.6f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rotation is set outright and not added to the last one, so the order of the cases does
    // not matter. Turning by -90 takes the guard's forward from +z to -x, which is west.
    guard->display->SetRotation(engine::AngleAxis(c.facing, {0, 1, 0}));
    courier.transform().SetPosition(at + glm::vec3(c.offset.x, 0, c.offset.y));
    EXPECT_EQ(guard->CanSee(courier), c.seen);
  }
}

TEST(DeliveryGuard, AGuardShootsTheCourierItSeesAndNeverMovesOrShootsAgain) {
  DeliveryLevel level;
  ASSERT_TRUE(level.Begin("PathDelivery_2"));
  Gunner* guard = level.Guard("Guard");
  ASSERT_NE(guard, nullptr);
  level.harness.PlayScript(testing_support::LosingScriptPath("PathDelivery_2"));
  // Stops as soon as the shot begins, when the courier is detected but not yet dead; at the end of
  // the level it is DIE.
  ASSERT_TRUE(level.harness.RunUntil([&] { return guard->isShooting; }, 1200));
  EXPECT_EQ(guard->target.get(), &level.Courier(0));
  EXPECT_EQ(level.Courier(0).state, STATE::DETECTED);
  // Facing and place are taken once the shooting has started, so turning towards the courier
  // before that does not count as a move.
  const glm::quat facing = guard->display->rotation();
  const glm::vec3 place = guard->display->position();
  ASSERT_TRUE(level.harness.RunUntilEnd());
  // Runs on for 120 frames after the end, so that a late turn, step or second shot would show in
  // the checks below.
  level.harness.RunFrames(120);
  EXPECT_EQ(level.Courier(0).state, STATE::DIE);
  EXPECT_FALSE(level.game->HasWon());
  EXPECT_EQ(guard->display->rotation(), facing);
  EXPECT_EQ(guard->display->position(), place);
  EXPECT_EQ(level.harness.world().FindObjectsOfType<PathDeliveryGame::V1::Bullet>(true).size(), 1u);
}

}  // namespace

// The rules of the road: the steps a touch asks for, the queue of steps, the edges of the road,
// walls, cars that run into the guy, the end zone and the hand-over that wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RoadCrossFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Rotation.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HandTutorialPath.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "minigames/RoadCrossGame/Girl.h"
#include "minigames/RoadCrossGame/Guy.h"
#include "minigames/RoadCrossGame/TrafficHandler.h"
#include "minigames/RoadCrossGame/Vehicle.h"

namespace {

using roadcross_testing::RoadCrossFixture;
using roadcross_testing::Stroke;
using RoadCrossGame::Game;

// One grid cell per step: x runs along the road and z across it, towards the girl. The same
// vectors serve as expected results, compared exactly, and as arguments to MoveTo, so they must
// stay whole unit steps.
const glm::vec3 FORWARD{0, 0, 1}, BACK{0, 0, -1}, LEFT{-1, 0, 0}, RIGHT{1, 0, 0};

// --- what a drag across the play area asks for ---

struct DragCase {
  // Ends up in the test's name through the generator at the end of the suite, so it must be unique
  // and made of letters, digits or underscores.
  const char* name;
  glm::vec3 drag;
  glm::vec3 step;
};

class StepForDragTest : public ::testing::TestWithParam<DragCase> {};

// StepForDrag is static, so these cases need neither a level nor a running game.
TEST_P(StepForDragTest, PicksOneGridStep) { EXPECT_EQ(Game::StepForDrag(GetParam().drag), GetParam().step); }

// The short drags hold down the tap threshold: 0.24 to the side is still a step forward, and so is
// a downward drag about 0.22 long. Beyond it the larger share decides: in Right, 0.5 across beats
// the 0.36 that 0.3 and 0.2 make together.
INSTANTIATE_TEST_SUITE_P(Drags, StepForDragTest,
                         ::testing::Values(DragCase{"Tap", {0, 0, 0}, FORWARD},
                                           DragCase{"ShortDragDownIsStillATap", {0, -0.2f, -0.1f}, FORWARD},
                                           DragCase{"ShortSidewaysDragIsATap", {0.24f, 0, 0}, FORWARD},
                                           DragCase{"Up", {0.1f, 0.6f, 0.4f}, FORWARD},
                                           DragCase{"Down", {-0.1f, -0.6f, -0.4f}, BACK},
                                           DragCase{"Right", {0.5f, 0.3f, 0.2f}, RIGHT},
                                           DragCase{"Left", {-0.5f, -0.3f, -0.2f}, LEFT}),
                         [](const ::testing::TestParamInfo<DragCase>& drag) { return std::string(drag.param.name); });

// --- touches played through the pointer events of the level ---

struct StrokeCase {
  const char* name;
  std::vector<Stroke> strokes;
  // The cell he should stand on at the end. He starts at the origin, so this is also the sum of
  // the steps that were accepted.
  glm::vec3 cell;
};

class StrokeStepTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeStepTest, MovesTheGuyOneCellPerTouch) {
  RoadCrossFixture level("RoadCross_2");
  level.StopTraffic();
  level.BeginAndPrepare();
  level.Play(GetParam().strokes);
  // Comparing the position exactly works because he has come to rest on a whole cell; in the
  // middle of a step it would fail.
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), GetParam().cell);
}

// Strokes are in reference pixels with y growing upwards, so the upward swipe runs from 850 to
// 1150. Each swipe is 300 long, far beyond the jitter of a tap.
const Stroke TAP{{540, 1000}, {540, 1000}};
const Stroke SWIPE_UP{{540, 850}, {540, 1150}};
const Stroke SWIPE_DOWN{{540, 1150}, {540, 850}};
const Stroke SWIPE_LEFT{{690, 1000}, {390, 1000}};
const Stroke SWIPE_RIGHT{{390, 1000}, {690, 1000}};

// JitteryTap slips 20 pixels sideways and 12 up; if it counted as a swipe he would go right
// instead of forward. MostlySidewaysIsSideways goes 300 across and 120 up, so the sideways part
// wins. ForwardThenBack adds up to 1 + 1 - 1 = 1, and the step back from the kerb would lead to z
// = -1, which is off the road.
INSTANTIATE_TEST_SUITE_P(
    Touches, StrokeStepTest,
    ::testing::Values(StrokeCase{"Tap", {TAP}, {0, 0, 1}},
                      StrokeCase{"JitteryTap", {{{540, 1000}, {560, 1012}}}, {0, 0, 1}},
                      StrokeCase{"SwipeUp", {SWIPE_UP}, {0, 0, 1}}, StrokeCase{"SwipeLeft", {SWIPE_LEFT}, {-1, 0, 0}},
                      StrokeCase{"SwipeRight", {SWIPE_RIGHT}, {1, 0, 0}},
                      StrokeCase{"SideThenForward", {SWIPE_RIGHT, TAP, TAP}, {1, 0, 2}},
                      StrokeCase{"ForwardThenBack", {TAP, TAP, SWIPE_DOWN}, {0, 0, 1}},
                      StrokeCase{"BackFromTheKerbIsRefused", {SWIPE_DOWN}, {0, 0, 0}},
                      StrokeCase{"MostlySidewaysIsSideways", {{{390, 1000}, {690, 1120}}}, {1, 0, 0}},
                      // He takes the first at once; three wait and the fifth is dropped.
                      StrokeCase{"FiveQuickTapsMakeFourSteps", {TAP, TAP, TAP, TAP, TAP}, {0, 0, 4}}),
    [](const ::testing::TestParamInfo<StrokeCase>& touch) { return std::string(touch.param.name); });

TEST(RoadCrossRulesTest, TouchesWhileHeGetsHisHotDogAreIgnored) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  // Plain Begin instead of BeginAndPrepare, so that the strokes fall into the time before swipes
  // count. The state check after 30 frames confirms that they did.
  level.harness.Begin();
  level.Play({TAP, SWIPE_RIGHT});
  level.harness.RunFrames(30);
  EXPECT_EQ(level.game().state, Game::STATE::PREPARE);
  ASSERT_TRUE(level.RunUntilSettled());
  // Still at the start, so the early touches were not saved up and walked once play began.
  EXPECT_EQ(level.guyPosition(), glm::vec3(0, 0, 0));
}

TEST(RoadCrossRulesTest, AtMostThreeStepsWaitAndTheFourthIsDropped) {
  RoadCrossFixture level("RoadCross_2");
  level.StopTraffic();
  level.BeginAndPrepare();
  RoadCrossGame::Guy& guy = level.guy();
  // No frame runs between these calls, so he cannot take the first step off the queue. That is why
  // four calls leave three steps here, while five taps spread over frames make four.
  for (int i = 0; i < 4; ++i) guy.MoveTo(FORWARD);
  EXPECT_EQ(guy.destinationList.size(), 3u);
  // lastPos is the end of the queued path, not where he stands: three accepted steps put it at z =
  // 3, and the dropped fourth must not push it further.
  EXPECT_EQ(guy.lastPos, glm::vec3(0, 0, 3));
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), glm::vec3(0, 0, 3));
}

struct LimitCase {
  glm::vec3 cell;
  bool offTheRoad;
};

TEST(RoadCrossRulesTest, StepsMayNotLeaveTheRoad) {
  RoadCrossFixture level("RoadCross_1");
  const RoadCrossGame::Guy& guy = level.guy();
  // The far limit is read from the level's own guy, while the near and side limits are fixed
  // numbers below.
  const float maxZ = guy.MaxZ;
  // The limits themselves still belong to the road: x from -7 to 7 and z from 0 to MaxZ are
  // allowed, and one cell beyond is refused.
  for (const LimitCase& limit : {LimitCase{{0, 0, -1}, true}, LimitCase{{0, 0, 0}, false}, LimitCase{{-7, 0, 2}, false},
                                 LimitCase{{-8, 0, 2}, true}, LimitCase{{7, 0, 2}, false}, LimitCase{{8, 0, 2}, true},
                                 LimitCase{{0, 0, maxZ}, false}, LimitCase{{0, 0, maxZ + 1}, true}})
    EXPECT_EQ(guy.ReachLimit(limit.cell), limit.offTheRoad) << limit.cell.x << ", " << limit.cell.z;
}

TEST(RoadCrossRulesTest, AStepOffTheSideOfTheRoadIsNotQueued) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  // Column 7 is the last one allowed, so a step to the right would lead to x = 8. He is placed
  // before the game begins, and lastPos is expected to start from there.
  level.guy().transform().SetPosition({7, 0, 0});
  level.BeginAndPrepare();
  level.guy().MoveTo(RIGHT);
  EXPECT_TRUE(level.guy().destinationList.empty());
  EXPECT_EQ(level.guy().lastPos, glm::vec3(7, 0, 0));
}

// --- walls ---

TEST(RoadCrossRulesTest, AWallTurnsHimButStopsTheStepAndCancelsTheQueue) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  auto barrier = engine::Assets::Load<engine::Template>("Resources/RoadCross/Barrier.json");
  ASSERT_TRUE(barrier);
  // Halfway between the cells z = 0 and z = 1, so a step forward in column 0 has to pass through
  // it.
  engine::Instantiate(*barrier)->transform().SetPosition({0, 0, 0.5f});
  level.BeginAndPrepare();
  RoadCrossGame::Guy& guy = level.guy();
  // Turned away from the wall first. Otherwise the facing check below would pass even if the
  // blocked step never turned him.
  guy.display->SetRotation(engine::LookRotation({1, 0, 0}));
  // Together these steps plan a path to (1, 0, 2). The first is blocked, and the two after it must
  // go as well, since they were planned from a cell he never reached.
  guy.MoveTo(FORWARD);
  guy.MoveTo(RIGHT);
  guy.MoveTo(FORWARD);
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(guy.destinationList.empty());
  // While the steps were queued lastPos had run ahead of him. If it stayed there, the next step
  // would be planned from the wrong cell.
  EXPECT_EQ(guy.lastPos, glm::vec3(0, 0, 0)) << "new steps start from where he stands";
  // A dot product above 0.99 means he looks within about 8 degrees of straight ahead.
  EXPECT_GT(glm::dot(guy.display->forward(), FORWARD), 0.99f) << "he faces the wall";
  // Beside the barrier the way is open.
  guy.MoveTo(RIGHT);
  guy.MoveTo(FORWARD);
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), glm::vec3(1, 0, 1));
}

// The pair holds the column he tries and the z he should end on: 4 when the barrier holds him
// back, 5 when he gets through.
class BarrierLineTest : public ::testing::TestWithParam<std::pair<float, float>> {};

// The second level's island has one gap in its barrier line, at x = 2.
TEST_P(BarrierLineTest, OnlyTheGapLetsHimOn) {
  RoadCrossFixture level("RoadCross_2");
  level.StopTraffic();
  const auto [x, reachedZ] = GetParam();
  level.guy().transform().SetPosition({x, 0, 4});
  level.BeginAndPrepare();
  level.guy().MoveTo(FORWARD);
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), glm::vec3(x, 0, reachedZ));
}

INSTANTIATE_TEST_SUITE_P(Island, BarrierLineTest,
                         ::testing::Values(std::pair{0.f, 4.f}, std::pair{1.f, 4.f}, std::pair{2.f, 5.f},
                                           std::pair{3.f, 4.f}, std::pair{-7.f, 4.f}));

// --- cars ---

TEST(RoadCrossRulesTest, ACarThatTouchesHimIsKnockedAwayAndHeIsNotHurt) {
  RoadCrossFixture level("RoadCross_1");
  // Only the first lane drives; he waits on it.
  RoadCrossGame::TrafficHandler* firstLane = nullptr;
  // A lane is known by its z, and z = 1 is the first one. A count of 0 keeps the other lanes
  // empty, so the car that hits him must come from firstLane.
  for (RoadCrossGame::TrafficHandler* lane : level.lanes()) {
    if (lane->transform().position().z == 1)
      firstLane = lane;
    else
      lane->numberOfVehicles = 0;
  }
  ASSERT_NE(firstLane, nullptr);
  // He stands in the lane and is given no steps, so the crash comes from the car driving into him.
  level.guy().transform().SetPosition({0, 0, 1});
  level.BeginAndPrepare();

  RoadCrossGame::Vehicle* car = nullptr;
  // The search runs after each frame and stops at the first crash, so the position and direction
  // read below are still those of the hit.
  ASSERT_TRUE(level.harness.RunUntil(
      [&] {
        for (RoadCrossGame::Vehicle* v : level.activeVehicles())
          if (v->isCrashed) car = v;
        return car != nullptr;
      },
      600));
  const glm::vec3 carAtCrash = car->transform().position();
  ASSERT_LT(carAtCrash.x, 0) << "the lane drives right, so the car came from the left";
  // Knocked back where it came from and up: (unit vector from him to the car + up) x 10.
  EXPECT_NEAR(car->direction.x, -10, 0.05f);
  // The sum is not normalised: (-1, 0, 0) + (0, 1, 0) = (-1, 1, 0), times 10 gives (-10, 10, 0).
  // Normalised, both parts would be about 7.07.
  EXPECT_NEAR(car->direction.y, 10, 0.05f);
  EXPECT_NEAR(car->direction.z, 0, 0.05f);
  EXPECT_LT(glm::distance(level.game().pExplosion->transform().position(), carAtCrash), 0.5f);
  EXPECT_TRUE(level.game().pExplosion->IsAlive());
  EXPECT_EQ(level.guyPosition(), glm::vec3(0, 0, 1));
  // This flag turns false once he reaches the girl, so true here means the hit did not stop him.
  EXPECT_TRUE(level.guy()._shouldUpdated);

  // It spins off and, once off the road band, goes back to its pool with its rotation reset.
  const glm::quat before = car->transform().rotation();
  level.harness.RunFrames(5);
  // For two rotations a dot product of 1 means no turn; below 0.9999 the car has turned by more
  // than about 1.6 degrees in five frames.
  EXPECT_LT(glm::dot(before, car->transform().rotation()), 0.9999f) << "it spins";
  // A car back in its pool is switched off, not destroyed, so the pointer can still be read
  // afterwards.
  ASSERT_TRUE(level.harness.RunUntil([&] { return !car->sceneObject().activeSelf(); }, 120));
  EXPECT_LE(car->transform().position().x, -RoadCrossGame::TrafficHandler::DISTANCE);
  EXPECT_EQ(car->transform().localRotation(), glm::quat(1, 0, 0, 0));
  // The count limits how many cars a lane has out, so a knocked-away car must give its place back
  // too.
  EXPECT_EQ(firstLane->activeVehicles, 0);

  // Nothing in the level is lost: he carries on across.
  level.guy().MoveTo(FORWARD);
  ASSERT_TRUE(level.RunUntilSettled());
  EXPECT_EQ(level.guyPosition(), glm::vec3(0, 0, 2));
  EXPECT_FALSE(level.game().HasEnd());
}

TEST(RoadCrossRulesTest, ALaneKeepsAtMostItsCountOfCarsAndTakesThemBackAtTheFarEdge) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  RoadCrossGame::TrafficHandler& lane = *level.lanes().front();
  // Set after StopTraffic, so this one lane drives again. At one car every half second and two
  // seconds across, about four would be out at once without the limit of 2.
  lane.numberOfVehicles = 2;
  lane.delaySpawn = 0.5f;
  lane.speed = 7;  // two seconds across
  level.guy().transform().SetPosition({0, 0, 4});
  level.BeginAndPrepare();
  int mostOut = 0;
  // Six seconds, about three crossings, so cars are taken back and sent out again within the test.
  for (int frame = 0; frame < 360; ++frame) {
    level.harness.RunFrames(1);
    int out = 0;
    for (RoadCrossGame::Vehicle* car : level.activeVehicles()) {
      ++out;
      EXPECT_FALSE(car->isCrashed);
      // A car covers 7/60, about 0.12, in a frame and may pass the edge by that much before it is
      // taken back; 0.2 leaves room for it.
      EXPECT_LE(std::abs(car->transform().position().x), RoadCrossGame::TrafficHandler::DISTANCE + 0.2f);
    }
    EXPECT_EQ(out, lane.activeVehicles);
    mostOut = std::max(mostOut, out);
  }
  // Equality checks both sides: the limit is reached at some point and not passed.
  EXPECT_EQ(mostOut, 2);
}

// --- the far side ---

TEST(RoadCrossRulesTest, TheEndZoneTakesHimToTheGirlAndTheWinComesOneSecondAfterTheHandOver) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  level.BeginAndPrepare();
  RoadCrossGame::Guy& guy = level.guy();
  EXPECT_TRUE(guy.hotDog);
  uint64_t handedOver = 0;
  auto give = guy.catcher->GiveItemEndEvent;
  // The wrapper notes the frame and then calls the handler that was there before, so the game
  // still reacts to the hand-over. Zero stands for not yet handed over.
  guy.catcher->GiveItemEndEvent = [&handedOver, give] {
    handedOver = engine::Time::frameCount();
    give();
  };

  // The queue holds three steps, so the fourth, which brings him into the end zone, is asked for
  // after these are walked.
  for (int i = 0; i < 3; ++i) guy.MoveTo(FORWARD);
  ASSERT_TRUE(level.RunUntilSettled());
  guy.MoveTo(FORWARD);
  ASSERT_TRUE(level.harness.RunUntil([&] { return guy.isFollowHisLove; }, 60));
  // From here on touches change nothing.
  const glm::vec3 queuedEnd = guy.lastPos;
  level.Play({SWIPE_LEFT, TAP});
  // Long enough for both strokes to be played; checking at once would prove nothing about them.
  level.harness.RunFrames(12);
  EXPECT_TRUE(guy.destinationList.empty());
  EXPECT_EQ(guy.lastPos, queuedEnd);

  ASSERT_TRUE(level.harness.RunUntil([&] { return !guy._shouldUpdated; }, 300)) << "he never reached her";
  ASSERT_TRUE(level.harness.RunUntil([&] { return handedOver != 0; }, 120)) << "the give clip never ended";
  EXPECT_EQ(level.game().state, Game::STATE::RESULT);
  EXPECT_TRUE(level.game().isWin);
  // The same hot dog changes hands: it now hangs from her right hand instead of his.
  EXPECT_EQ(guy.hotDog->transform().parent(), level.girl().characterHandler->rightHandPoint.get());

  // Bounds the wait from both sides: no end 55 frames after the hand-over, then an end within the
  // next 10.
  level.harness.RunFrames(55);
  EXPECT_FALSE(level.game().HasEnd()) << "too early";
  ASSERT_TRUE(level.harness.RunUntilEnd(10));
  EXPECT_TRUE(level.game().HasWon());
  // Sixty frames make one second. One frame either way is allowed, because sixty frame times added
  // up as floats need not reach a full second exactly.
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - handedOver), 60, 1);
}

// --- getting ready ---

TEST(RoadCrossRulesTest, HeGetsHisHotDogAndTheHandShowsTheFirstStep) {
  RoadCrossFixture level("RoadCross_1");
  level.StopTraffic();
  HandTutorialPath* hand = level.game().tutorial.get();
  ASSERT_NE(hand, nullptr) << "the first level teaches the tap";
  level.harness.Begin();
  RoadCrossGame::Guy& guy = level.guy();
  ASSERT_TRUE(guy.hotDog);
  EXPECT_EQ(guy.hotDog->transform().parent(), guy.characterHandler->rightHandPoint.get());
  // The hand stays hidden while he gets ready, since a touch would not count yet.
  EXPECT_EQ(hand->state, HandTutorialPath::STATE::HIDE);

  ASSERT_TRUE(level.harness.RunUntil([&] { return level.game().state == Game::STATE::PLAYING; }, 120));
  EXPECT_NE(hand->state, HandTutorialPath::STATE::HIDE);
  EXPECT_FLOAT_EQ(guy.animator->GetLayerWeight(1), 1) << "he holds it up once he has it";
  // The very material from his own set is expected, so the happy face has to be put into the slot
  // at FACE_INDEX.
  EXPECT_EQ(guy.characterHandler->materials.at(CharacterModel::FACE_INDEX),
            guy.characterHandler->faceMaterials.at(static_cast<size_t>(FaceID::HAPPY)));

  level.Play({TAP});
  level.harness.RunFrames(3);
  EXPECT_EQ(hand->state, HandTutorialPath::STATE::HIDE) << "the first touch sends the hand away";
}

}  // namespace

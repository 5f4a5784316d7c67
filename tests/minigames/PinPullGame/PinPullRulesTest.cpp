// The rules of the pin-pulling levels, played on the shipped scenes: pins and taps, walkers and
// walls, meetings, the thief's catch, the father's strike and the locks between them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/PinPullGame/Bullet.h"
#include "minigames/PinPullGame/Human.h"
#include "minigames/PinPullGame/Solider.h"
#include "minigames/PinPullGame/VirusCloud.h"
#include "minigames/PinPullGame/Zombie.h"
#include "minigames/PinPullGame/PinPullSceneFixture.h"

namespace pinpull_test {
namespace {

using PinPullGame::V2::Bullet;
using PinPullGame::V2::Human;
using PinPullGame::V2::Pin;
using PinPullGame::V2::Solider;
using PinPullGame::V2::VirusCloud;
using PinPullGame::V2::Zombie;

// --- taps ----------------------------------------------------------------------------------

struct TapCase {
  const char* name;
  Pin::STATE before;
  // The state expected a few frames after the tap, while a pull that was set off is still under
  // way.
  Pin::STATE after;
};

// WithParamInterface adds the parameter without a second testing::Test base, because PinPullScene
// already derives from testing::Test.
class PinPullTap : public PinPullScene, public testing::WithParamInterface<TapCase> {};

// A locked pin gets its state from the game's own lock, a pulled one has it set directly, and a
// free pin is taken as the level begins it. The assertion on the state before the tap keeps a case
// from passing on a wrong start.
TEST_P(PinPullTap, PullsOnlyAFreePin) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Pin* pin = PinNamed("Pin B");
  ASSERT_TRUE(pin);
  if (GetParam().before == Pin::STATE::LOCKED) game_->TriggerLockedPins();
  if (GetParam().before == Pin::STATE::DONE) pin->SetState(Pin::STATE::DONE);
  ASSERT_EQ(pin->state, GetParam().before);
  const glm::vec3 rest = pin->transform().position();

  TapKnot(*pin);
  // The tap goes down in frame 1 and up in frame 3, so six frames cover the whole touch. A pull
  // takes about 30 frames, so the pin is still RUNNING here and not yet DONE.
  RunFrames(6);
  EXPECT_EQ(pin->state, GetParam().after);
  // Both sides are booleans: the pin must have moved when a pull is expected, and must rest
  // exactly where it was otherwise.
  EXPECT_EQ(pin->transform().position() != rest, GetParam().after == Pin::STATE::RUNNING);
}

INSTANTIATE_TEST_SUITE_P(EveryPinState, PinPullTap,
                         testing::Values(TapCase{"Active", Pin::STATE::ACTIVE, Pin::STATE::RUNNING},
                                         TapCase{"Locked", Pin::STATE::LOCKED, Pin::STATE::LOCKED},
                                         TapCase{"Done", Pin::STATE::DONE, Pin::STATE::DONE}),
                         [](const testing::TestParamInfo<TapCase>& tapCase) {
                           return std::string(tapCase.param.name);
                         });

using PinPullRules = PinPullScene;

TEST_F(PinPullRules, APulledPinSlidesItsDistanceInHalfASecondAndStopsThere) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Pin* pin = PinNamed("Pin A");
  ASSERT_TRUE(pin);
  const glm::vec3 rest = pin->transform().position();
  TapKnot(*pin);
  // Counting starts only once the pin is seen RUNNING, so the frames the touch needs to arrive
  // don't lengthen the measured slide.
  ASSERT_TRUE(RunUntil([&] { return pin->state == Pin::STATE::RUNNING; }, 10));
  int frames = 0;
  // The limit of 60 frames ends the loop if the pin never finishes; the state check after it then
  // fails instead of the test hanging.
  while (pin->state == Pin::STATE::RUNNING && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(pin->state, Pin::STATE::DONE);
  EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
  const glm::vec3 slid = pin->transform().position() - rest;
  EXPECT_NEAR(slid.x, -pin->distance, 1e-4f) << "pulled to the left by its whole distance";
  EXPECT_EQ(slid.y, 0);
  RunFrames(30);
  EXPECT_EQ(pin->transform().position(), rest + glm::vec3(-pin->distance, 0, 0)) << "and it stays out";
}

struct DragCase {
  const char* name;
  float along;   // how far the finger moves along the pin's pull direction
  float across;  // and square to it
  // True when the drag must set the pin RUNNING, false when it must leave it ACTIVE and unmoved.
  bool pulls;
};

class PinPullDrag : public PinPullScene, public testing::WithParamInterface<DragCase> {};

TEST_P(PinPullDrag, OnlyADragOutwardsPullsThePinWhileTheFingerIsDown) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Pin* pin = PinNamed("Pin A");
  ASSERT_TRUE(pin);
  const glm::vec3 knot = pin->knot->transform().position();
  const glm::vec3 rest = pin->transform().position();
  // The pull direction turned by a quarter: (x, y) becomes (-y, x), so a pull of (-1, 0) gives (0,
  // -1).
  const glm::vec3 square(-pin->direction.y, pin->direction.x, 0);
  Press(knot, knot + pin->direction * GetParam().along + square * GetParam().across, 8);
  // The press begins in frame 1 and its eight moves fill frames 2 to 9, so 12 frames play the
  // whole drag with the finger still held. No release is ever sent, so a pull seen here can't come
  // from a completed tap, and it is too young to be DONE.
  RunFrames(12);
  // This binds only the cases that must not pull: a resting pin proves nothing about the drag
  // unless the finger is really down on it.
  EXPECT_TRUE(pin->isTouchDown || GetParam().pulls) << "the finger is still down";
  EXPECT_EQ(pin->state, GetParam().pulls ? Pin::STATE::RUNNING : Pin::STATE::ACTIVE);
  if (!GetParam().pulls) {
    EXPECT_EQ(pin->transform().position(), rest) << "it stays where it rests";
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, PinPullDrag,
                         testing::Values(DragCase{"Outwards", 0.8f, 0, true}, DragCase{"Inwards", -0.8f, 0, false},
                                         DragCase{"Across", 0, 0.8f, false}),
                         [](const testing::TestParamInfo<DragCase>& dragCase) {
                           return std::string(dragCase.param.name);
                         });

// The knot's colour follows the pin's state through knotColors: entry 0 for a free pin, 1 for a
// locked one and 2 for a pulled one. The lock and unlock come first because a pin that is DONE no
// longer returns to the free colour by a tap.
TEST_F(PinPullRules, AKnotShowsWhetherItsPinIsFreeLockedOrPulled) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Pin* pin = PinNamed("Pin B");
  ASSERT_TRUE(pin && pin->knotMaterial);
  game_->TriggerLockedPins();
  EXPECT_EQ(pin->knotMaterial->GetColor("_Color"), pin->knotColors[1]);
  game_->TriggerUnlockedPins();
  EXPECT_EQ(pin->knotMaterial->GetColor("_Color"), pin->knotColors[0]);
  TapKnot(*pin);
  ASSERT_TRUE(RunUntil([&] { return pin->state == Pin::STATE::DONE; }, 60));
  EXPECT_EQ(pin->knotMaterial->GetColor("_Color"), pin->knotColors[2]);
}

// --- walkers -------------------------------------------------------------------------------

TEST_F(PinPullRules, RestingCharactersKeepTheirHeightExactly) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Human* girl = First<Human>();
  Zombie* man = First<Zombie>();
  ASSERT_TRUE(girl && man);
  // Twenty frames let both bodies settle before their heights are recorded. After that the
  // comparison is exact, so even the smallest physics jitter fails the test.
  RunFrames(20);
  const float girlHeight = girl->transform().position().y;
  const float manHeight = man->transform().position().y;
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    ASSERT_EQ(girl->transform().position().y, girlHeight) << "walking girl, frame " << frame;
    ASSERT_EQ(man->transform().position().y, manHeight) << "idle man, frame " << frame;
    ASSERT_EQ(girl->state, STATE::WALK);
    ASSERT_EQ(man->state, STATE::IDLE);
  }
}

TEST_F(PinPullRules, AWalkerBlockedByAWallTurnsAroundAndItsModelMirrors) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Human* girl = First<Human>();
  ASSERT_TRUE(girl);
  ASSERT_EQ(girl->direction, glm::vec2(1, 0));
  // The divider's face is at x = 0 and her body is 0.7 wide.
  const float touching = -0.35f - 0.02f;
  // At x = -0.35 her right side meets the wall, since half her width is 0.35. The extra 0.02
  // counts her as arrived at -0.37, just before contact.
  ASSERT_TRUE(RunUntil([&] { return girl->transform().position().x >= touching; }, 300)) << "she walks up to the wall";
  int frames = 0;
  float furthest = girl->transform().position().x;
  // The furthest point is tracked until she turns, because a walker pushed into the wall and out
  // again would look fine from her last position alone.
  while (girl->direction.x > 0 && frames < 30) {
    RunFrames(1);
    ++frames;
    furthest = std::max(furthest, girl->transform().position().x);
  }
  EXPECT_LE(frames, 6) << "turned within a few physics steps of reaching the wall";
  EXPECT_EQ(girl->direction, glm::vec2(-1, 0));
  EXPECT_LT(girl->transform().localScale().x, 0) << "she faces left";
  // Contact is at -0.35, so this leaves 0.05 for sinking into the wall before the physics pushes
  // her back.
  EXPECT_LT(furthest, -0.3f) << "the wall held her";
  RunFrames(30);
  EXPECT_LT(girl->transform().position().x, furthest - 0.3f) << "and she walks away from it";
  EXPECT_EQ(girl->state, STATE::WALK);
}

// --- meetings and ends ---------------------------------------------------------------------

TEST_F(PinPullRules, AGirlDroppedToTheManWalksToHimAndTheLevelIsWon) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Human* girl = First<Human>();
  ASSERT_TRUE(girl);
  TapKnot(*PinNamed("Pin A"));
  // FALL has to be seen first: she is already walking before the pin is pulled, so waiting for
  // WALK alone would succeed at once.
  ASSERT_TRUE(RunUntil([&] { return girl->state == STATE::FALL; }, 60));
  ASSERT_TRUE(RunUntil([&] { return girl->state == STATE::WALK; }, 180)) << "she lands and walks on";
  EXPECT_EQ(girl->direction, glm::vec2(1, 0)) << "towards the man she saw";
  ASSERT_TRUE(RunUntil([&] { return game_->HasEnd(); }, 600));
  EXPECT_TRUE(game_->HasWon());
  // DEAD is also the end state of a girl who has met the man. It goes with the move to the Ghost
  // layer and one more counted target, and here the level is won.
  EXPECT_EQ(girl->state, STATE::DEAD);
  EXPECT_EQ(girl->sceneObject().layer(), engine::Layers::NameToLayer("Ghost"));
  EXPECT_EQ(game_->target, 1);
}

TEST_F(PinPullRules, AManInADeadZoneLosesTheLevel) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Zombie* man = First<Zombie>();
  ASSERT_TRUE(man);
  TapKnot(*PinNamed("Pin B"));
  ASSERT_TRUE(RunUntil([&] { return game_->HasEnd(); }, 300));
  EXPECT_TRUE(game_->HasLost());
  EXPECT_FALSE(man->sceneObject().activeSelf()) << "the dead zone took him out";
}

TEST_F(PinPullRules, TheFirstOfTwoMeetingsLocksThePinsUntilTheManHasGreetedHer) {
  ASSERT_TRUE(Begin("PinPull_3"));
  Zombie* man = First<Zombie>();
  ASSERT_TRUE(man);
  // The level needs two meetings, so the first one must lock and unlock the pins without ending
  // the game.
  ASSERT_EQ(game_->maxTarget, 2);
  TapKnot(*PinNamed("Pin D"));
  ASSERT_TRUE(RunUntil([&] { return man->state == STATE::ATTACK; }, 300));
  EXPECT_EQ(game_->target, 1);
  EXPECT_EQ(PinNamed("Gate C")->state, Pin::STATE::LOCKED);
  int frames = 0;
  while (PinNamed("Gate C")->state == Pin::STATE::LOCKED && frames < 200) {
    RunFrames(1);
    ++frames;
  }
  // Counted from the frame in which ATTACK is seen: 1.5 s at 60 frames a second is 90 frames, with
  // two frames of slack.
  EXPECT_NEAR(frames, 90, 2) << "a greeting of a second and a half";
  EXPECT_EQ(man->state, STATE::WALK);
  EXPECT_FALSE(game_->HasEnd()) << "one girl is still waiting";
}

TEST_F(PinPullRules, AThiefWhoReachesAGirlLosesTheLevelOneSecondLater) {
  ASSERT_TRUE(Begin("PinPull_2"));
  Solider* thief = First<Solider>();
  Human* girl = First<Human>();
  ASSERT_TRUE(thief && girl);
  TapKnot(*PinNamed("Pin B"));
  ASSERT_TRUE(RunUntil([&] { return thief->state == STATE::CHASING; }, 300)) << "he sees her land";
  EXPECT_FLOAT_EQ(thief->speed, thief->startSpeed * 4);
  ASSERT_TRUE(RunUntil([&] { return thief->state == STATE::FINISH; }, 300));
  // The pins lock as soon as he reaches her, before the loss itself is declared, so pulling
  // another pin can't change the outcome in that second.
  EXPECT_EQ(PinNamed("Gate A")->state, Pin::STATE::LOCKED);
  int frames = 0;
  while (!game_->HasEnd() && frames < 120) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_TRUE(game_->HasLost());
  // The loss comes one second after FINISH is seen, which is 60 frames.
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(girl->state, STATE::DETECTED) << "he has caught her";
  EXPECT_EQ(girl->display->parent(), thief->dummyParent.get()) << "and carries her";
}

TEST_F(PinPullRules, TheFatherTurnsAThiefWhoTouchesHimIntoADuckThatVanishes) {
  ASSERT_TRUE(Begin("PinPull_2"));
  Solider* thief = First<Solider>();
  VirusCloud* father = First<VirusCloud>();
  ASSERT_TRUE(thief && father);
  // The level may destroy both objects during the run. The refs can be tested for that afterwards,
  // while the raw pointers must not be used once the objects are gone.
  const engine::Ref<Solider> thiefRef(thief);
  const engine::Ref<VirusCloud> fatherRef(father);
  TapKnot(*PinNamed("Gate C"));
  ASSERT_TRUE(RunUntil([&] { return thief->state == STATE::DEAD; }, 600));
  EXPECT_TRUE(thief->DuckObj->activeSelf());
  EXPECT_FALSE(thief->ThiefObj->activeSelf());
  EXPECT_EQ(thief->sceneObject().layer(), engine::Layers::NameToLayer("Ghost"));
  // Holds whether the father has been destroyed or merely switched off; the ref is tested first so
  // that a destroyed object is not touched.
  EXPECT_FALSE(fatherRef && fatherRef->sceneObject().activeSelf()) << "the father leaves";
  RunFrames(70);
  EXPECT_FALSE(thiefRef) << "gone once the duck has dissolved";
  // Losing the thief neither wins nor loses the level.
  EXPECT_FALSE(game_->HasEnd());
}

// --- locks and the bullet --------------------------------------------------------------------

TEST_F(PinPullRules, AnUnlockFreesOnlyWhatALockFroze) {
  ASSERT_TRUE(Begin("PinPull_1"));
  Human* girl = First<Human>();
  ASSERT_TRUE(girl);
  RunFrames(2);
  // An unlock with no lock before it must leave her state alone; the same call after a real lock
  // has to bring her from IDLE back to WALK.
  game_->TriggerUnlockedPins();
  EXPECT_EQ(girl->state, STATE::WALK) << "nothing was locked, so she walks on";
  game_->TriggerLockedPins();
  EXPECT_EQ(girl->state, STATE::IDLE);
  EXPECT_EQ(PinNamed("Pin A")->state, Pin::STATE::LOCKED);
  game_->TriggerUnlockedPins();
  EXPECT_EQ(girl->state, STATE::WALK);
  EXPECT_EQ(PinNamed("Pin A")->state, Pin::STATE::ACTIVE);
}

TEST_F(PinPullRules, ABulletLandingExactlyOnTimeHitsAndALaterThrowReplacesTheFirstHit) {
  ASSERT_TRUE(Begin("PinPull_2"));
  int first = 0, second = 0;
  game_->SpawnBulletAt({0, 0, 0}, {2, 0, 0}, [&] { ++first; });
  game_->SpawnBulletAt({0, 0, 0}, {2, 0, 0}, [&] { ++second; });
  ASSERT_EQ(game_->bulletPool->activeGroup().size(), 2u);
  Bullet* bullet = game_->bulletPool->activeGroup().back()->GetComponent<Bullet>();
  ASSERT_TRUE(bullet);
  // The bullet is stepped by hand and no frames run, so the times are exact. Half of TIMER puts it
  // at x = 1 on the way from 0 to 2, and the second half brings it to exactly TIMER, which must
  // already count as landing.
  bullet->UpdateGame(Bullet::TIMER / 2);
  EXPECT_FLOAT_EQ(bullet->transform().position().x, 1);
  bullet->UpdateGame(Bullet::TIMER / 2);
  EXPECT_EQ(first, 0) << "the second throw took its place";
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(bullet->sceneObject().activeSelf()) << "back in its pool";
}

// --- the man comes down ------------------------------------------------------------------

// The man waits on the upper pin without walking off, and the girl keeps to the floor, so nothing
// ends the level until a pin is pulled.
TEST_F(PinPullRules, TheManWaitsOnTheUpperPinUntilItIsPulled) {
  ASSERT_TRUE(Begin("PinPull_4"));
  Zombie* man = First<Zombie>();
  ASSERT_TRUE(man);
  const glm::vec3 waiting = man->transform().position();
  // Five seconds at 60 frames a second, with the girl moving below; the position compared
  // afterwards must be exactly the same, so he may neither drift nor sink.
  RunFrames(300);
  EXPECT_FALSE(game_->HasEnd());
  EXPECT_EQ(man->transform().position(), waiting);
  TapKnot(*PinNamed("Pin C"));
  ASSERT_TRUE(RunUntil([&] { return game_->HasEnd(); }));
  EXPECT_TRUE(game_->HasWon());
  EXPECT_LT(man->transform().position().y, waiting.y - 1.5f) << "he came down to her";
}

}  // namespace
}  // namespace pinpull_test

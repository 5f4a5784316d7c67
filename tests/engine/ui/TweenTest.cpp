// Tweens: easing curves, moves, scales and fades over their duration on the game clock, relative
// moves, delays, cancelling every tween of a target, and targets destroyed mid-tween.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

struct EaseCase {
  Ease ease;
  float t, expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, CurveValue) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// The quadratic values follow from the formulas: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, InOutQuad
// at 0.25 is 2 * 0.25^2 = 0.125 and at 0.75 is 1 - 2 * 0.25^2 = 0.875. The last case asks for t =
// 1.5, which has to be clamped to the end value 1; unclamped, the formula would give 0.75.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 1.f, 1.f},
                                           EaseCase{Ease::OutBack, 0.f, 0.f}, EaseCase{Ease::OutElastic, 1.f, 1.f},
                                           EaseCase{Ease::OutQuad, 1.5f, 1.f}));

class Tweening : public HeadlessScene {
 protected:
  SceneObject& Thing() { return *SceneObject::Create("Thing"); }
};

TEST_F(Tweening, MoveEasesOutOverItsDurationAndCallsBack) {
  SceneObject& thing = Thing();
  bool done = false;
  // 0.2 s is twelve 1/60 s frames; the move starts with the frame after it was asked for.
  Tweens::MoveLocal(thing.transform(), {4, 0, 0}, 0.2f)->OnComplete([&] { done = true; });
  RunFrames(6);
  // Six of twelve frames is t = 0.5, where the default curve gives 1 - 0.5^2 = 0.75, so x is 3.
  EXPECT_NEAR(thing.transform().localPosition().x, 4 * 0.75f, 1e-4f);
  EXPECT_FALSE(done);
  RunFrames(6);
  EXPECT_NEAR(thing.transform().localPosition().x, 4, 1e-5f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Tweens::IsTweening(thing.transform()));
}

TEST_F(Tweening, RelativeMoveAddsToWhereTheTargetIsWhenItStarts) {
  SceneObject& thing = Thing();
  thing.transform().SetLocalPosition({1, 2, 3});
  // The end is 5 + 2 = 7, not 1 + 2 = 3. Delay and move take 0.3 s together, eighteen frames, well
  // inside the thirty that run.
  Tweens::MoveLocalX(thing.transform(), 2, 0.2f)->SetRelative()->SetDelay(0.1f);
  thing.transform().SetLocalPosition({5, 2, 3});  // moved before the delay ends: the move starts from here
  RunFrames(30);
  EXPECT_NEAR(thing.transform().localPosition().x, 7, 1e-5f);
  EXPECT_EQ(thing.transform().localPosition().y, 2);
}

TEST_F(Tweening, ScaleAndFadeReachTheirEnds) {
  SceneObject& thing = Thing();
  Tweens::Scale(thing.transform(), 0.f, 0.4f);
  auto* group = thing.AddComponent<CanvasGroup>();
  // 0.1 s is six frames, so with a linear curve three of them give an alpha of 0.5; the default
  // curve would already be at 0.25.
  Tweens::Fade(*group, 0.f, 0.1f)->SetEase(Ease::Linear);
  auto* sprite = thing.AddComponent<SpriteRenderer>();
  Tweens::Fade(*sprite, 0.25f, 0.1f);
  RunFrames(3);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  RunFrames(30);
  EXPECT_EQ(thing.transform().localScale(), glm::vec3(0));
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_NEAR(sprite->color().a, 0.25f, 1e-6f);
}

TEST_F(Tweening, KillCancelsEveryTweenOfTheTarget) {
  SceneObject& thing = Thing();
  SceneObject& other = Thing();
  Tweens::MoveLocalZ(thing.transform(), 1, 0.5f);
  Tweens::Scale(thing.transform(), 2.f, 0.5f);
  Tweens::MoveLocalZ(other.transform(), 1, 0.5f);
  RunFrames(3);
  const glm::vec3 position = thing.transform().localPosition(), scale = thing.transform().localScale();
  // Kill returns how many tweens it cancelled, here the move and the scale. The forty frames that
  // follow outlast the half second the other object's move needs, so that one still arrives.
  EXPECT_EQ(Tweens::Kill(thing.transform()), 2);
  RunFrames(40);
  EXPECT_EQ(thing.transform().localPosition(), position);
  EXPECT_EQ(thing.transform().localScale(), scale);
  EXPECT_NEAR(other.transform().localPosition().z, 1, 1e-5f);
}

TEST_F(Tweening, KillWithCompleteJumpsToTheEnd) {
  SceneObject& thing = Thing();
  int calls = 0;
  Tweens::MoveLocalY(thing.transform(), 3, 1.f)->OnComplete([&] { ++calls; });
  // Completion happens inside Kill, before any frame runs, and calls OnComplete; the frames after
  // it show that the callback does not come a second time.
  Tweens::Kill(thing.transform(), true);
  EXPECT_EQ(thing.transform().localPosition().y, 3);
  EXPECT_EQ(calls, 1);
  RunFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, DestroyedTargetEndsItsTweensQuietly) {
  SceneObject& thing = Thing();
  bool done = false;
  Tweens::Scale(thing.transform(), 0.f, 0.2f)->OnComplete([&] { done = true; });
  RunFrames(2);
  // Two of the twelve frames have passed, so the tween is still running. It has to be dropped
  // without its callback, and thing must not be used from here on.
  Destroy(&thing);
  RunFrames(20);
  EXPECT_FALSE(done);
  EXPECT_EQ(graphics->tweens().activeCount(), 0);
}

TEST_F(Tweening, GameTimeTweensPauseWithTheTimeScaleUnscaledOnesDoNot) {
  SceneObject& thing = Thing();
  SceneObject& other = Thing();
  Tweens::MoveLocalX(thing.transform(), 1, 0.1f);
  Tweens::MoveLocalX(other.transform(), 1, 0.1f)->SetUnscaled();
  Time::SetTimeScale(0);
  // Ten frames are more than the six a 0.1 s move needs, so the unscaled move finishes while the
  // other has not left 0.
  RunFrames(10);
  Time::SetTimeScale(1);
  EXPECT_EQ(thing.transform().localPosition().x, 0);
  EXPECT_EQ(other.transform().localPosition().x, 1);
}

TEST_F(Tweening, YoyoLoopsComeBack) {
  SceneObject& thing = Thing();
  // Each loop lasts six frames: the first goes to 1 and the second runs backwards to 0.
  Tweens::MoveLocalX(thing.transform(), 1, 0.1f)->SetLoops(2, true)->SetEase(Ease::Linear);
  RunFrames(6);
  EXPECT_NEAR(thing.transform().localPosition().x, 1, 1e-4f);
  RunFrames(6);
  EXPECT_NEAR(thing.transform().localPosition().x, 0, 1e-4f);
}

}  // namespace
}  // namespace engine

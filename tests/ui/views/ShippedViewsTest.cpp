// The views the game ships: each carries a view, its clips report their ends (a missing end event
// would hold the stack for good), and the in-level display counts, shows the badge and the hint.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/GeneralHUD.h"
#include "ui/ResultIcon.h"
#include "ui/TargetUpdater.h"
#include "ui/views/ViewStackFixture.h"

namespace views_test {
namespace {

class ShippedViewsTest : public ViewStackFixture {
 protected:
  // Runs frames until the push callback hands over the view. On a timeout the expectation fails
  // and null comes back.
  UIView* PushShipped(const std::string& path) {
    UIView* pushed = nullptr;
    manager->PushView(path, UILayer::FOREGROUND, [&](UIView* view) { pushed = view; });
    EXPECT_TRUE(RunUntil([&] { return pushed != nullptr; })) << path << " never finished its show";
    return pushed;
  }

  GeneralHUD& PushHud() {
    auto* hud = dynamic_cast<GeneralHUD*>(PushShipped("UI/HUD/General"));
    EXPECT_NE(hud, nullptr);
    return *hud;
  }

  static std::string CounterText(GeneralHUD& hud) { return hud.target->content->text(); }
};

TEST_F(ShippedViewsTest, EveryShippedViewIsPushedAndPoppedWithoutHoldingTheStack) {
  for (const char* path : {"UI/Views/PlayApartView", "UI/HUD/General"}) {
    SCOPED_TRACE(path);
    UIView* view = PushShipped(path);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isFullscreen) << "views over the level host leave it running";
    bool popped = false;
    manager->PopView(UILayer::FOREGROUND, [&] { popped = true; });
    // The callback marks the end of the hide. Both paths use the same stack, so a pop that never
    // finished would also hold up the push of the next path.
    EXPECT_TRUE(RunUntil([&] { return popped; })) << "the hide clip never ended";
    EXPECT_TRUE(manager->IsReady());
  }
}

TEST_F(ShippedViewsTest, TheDisplayLetsTouchesThroughToTheLevel) {
  GeneralHUD& hud = PushHud();
  EXPECT_FALSE(engine::CanvasGroup::BlocksRaycastsFor(hud.sceneObject()));
  ASSERT_TRUE(hud.target);
  ASSERT_TRUE(hud.resultIcon);
  ASSERT_TRUE(hud.hintText);
}

TEST_F(ShippedViewsTest, TheCounterShowsEachStepAndStopsAtTheMaximum) {
  GeneralHUD& hud = PushHud();
  hud.Reset();
  hud.SetTarget(3);
  EXPECT_EQ(CounterText(hud), "0/3");
  std::vector<std::string> shown;
  // Four steps against a maximum of three: the fourth leaves the text at "3/3" while currentTarget
  // goes on to 4, so the limit applies to the text and not to the count. The text is read before
  // any frame runs, which requires NextTarget to update it at once.
  for (int i = 0; i < 4; ++i) {
    hud.NextTarget();
    shown.push_back(CounterText(hud));
    RunFrames(10);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1/3", "2/3", "3/3", "3/3"}));
  EXPECT_EQ(hud.target->currentTarget, 4) << "the count past the maximum is kept";
}

TEST_F(ShippedViewsTest, TheCounterHidesTwoSecondsAfterTheLastChange) {
  GeneralHUD& hud = PushHud();
  engine::Animator& counter = *hud.target->animator;
  // Asks the animator anew at each call, because the state changes as frames run.
  const auto state = [&] { return counter.GetCurrentAnimatorStateInfo(0); };
  hud.SetTarget(5);
  RunFrames(30);
  EXPECT_TRUE(state().IsName("Shown"));
  RunFrames(60);  // 1.5 s after the start
  hud.NextTarget();
  // 180 frames, or 3 s, have now passed since SetTarget. Had NextTarget not restarted the wait,
  // the counter would have begun to hide at 2 s.
  RunFrames(90);  // 1.5 s after the change
  EXPECT_TRUE(state().IsName("Shown")) << "the change restarted the two seconds";
  // 135 frames, or 2.25 s, after the change. The hide clip may still be playing then, so both the
  // hiding and the hidden state count.
  RunFrames(45);
  EXPECT_TRUE(state().IsName("Hide") || state().IsName("Hidden"));
}

TEST_F(ShippedViewsTest, AResetWhileShowingHidesAndTheNextTargetRefreshesTheText) {
  GeneralHUD& hud = PushHud();
  hud.SetTarget(3);
  hud.NextTarget();
  hud.NextTarget();
  // Reset zeroes the count but leaves the text alone, so the counter fades out with its last value
  // instead of flashing "0/3".
  hud.Reset();
  EXPECT_EQ(hud.target->currentTarget, 0);
  EXPECT_EQ(CounterText(hud), "2/3") << "left as it was until the next target is set";
  RunFrames(20);
  const auto state = hud.target->animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Hide") || state.IsName("Hidden"));
  // The new text combines the zeroed count with the new maximum. The Reset below then has to keep
  // that text as well.
  hud.SetTarget(4);
  EXPECT_EQ(CounterText(hud), "0/4");
  hud.Reset();
  EXPECT_EQ(CounterText(hud), "0/4");
}

TEST_F(ShippedViewsTest, TheBadgePlaysItsClipAndHidesItselfAtTheEnd) {
  // Each outcome gets a newly pushed display, whose badge must start out inactive.
  for (const bool isWin : {true, false}) {
    SCOPED_TRACE(isWin ? "win" : "lose");
    GeneralHUD& hud = PushHud();
    engine::SceneObject& badge = hud.resultIcon->sceneObject();
    EXPECT_FALSE(badge.activeSelf());
    hud.ShowResult(isWin);
    EXPECT_TRUE(badge.activeSelf());
    RunFrames(10);
    EXPECT_EQ(badge.transform().Find("Win")->sceneObject().activeSelf(), isWin);
    EXPECT_EQ(badge.transform().Find("Lose")->sceneObject().activeSelf(), !isWin);
    // Nothing in the test hides the badge, so this wait ends only if the display does so itself.
    EXPECT_TRUE(RunUntil([&] { return !badge.activeSelf(); })) << "the clip's end event hides the badge";
    manager->PopView(UILayer::FOREGROUND);
    // The pop takes no callback here, so the wait is for the manager to be ready. Without it the
    // next pass would push while the hide is still running.
    RunUntil([&] { return manager->IsReady(); });
  }
}

TEST_F(ShippedViewsTest, TheHintLineShowsAndHides) {
  GeneralHUD& hud = PushHud();
  // The object carrying the text is what gets switched on and off, so the checks look at its
  // active flag as well as at the string.
  engine::SceneObject& hint = hud.hintText->sceneObject();
  EXPECT_FALSE(hint.activeSelf());
  hud.SetText("Pull the pins in the right order.");
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_EQ(hud.hintText->text(), "Pull the pins in the right order.");
  hud.HideText();
  EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
}  // namespace views_test

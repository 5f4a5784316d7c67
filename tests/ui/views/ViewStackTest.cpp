// The view stack: pushes and pops run one at a time in the order asked for, the hooks come in
// their order, fullscreen views deactivate what they cover and only that, and bad requests neither
// call back nor block the stack.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistration.h"
#include "ui/views/ViewStackFixture.h"

namespace views_test {
namespace {

using Strings = std::vector<std::string>;

// Prepares the templates the tests pick by property: Base and A to D are fullscreen without an
// animator, Panel is neither fullscreen nor animated, Popup is only animated, Animated is both,
// and Other is the one template whose component is an OtherView.
class ViewStackTest : public ViewStackFixture {
 protected:
  void SetUp() override {
    ViewStackFixture::SetUp();
    for (const char* name : {"Base", "A", "B", "C", "D"}) PutView(name, true);
    PutView("Panel", false);
    PutView("Popup", false, true);
    PutView("Animated", true, true);
    PutView("Other", false, false, "ViewsTest.OtherView");
  }
};

TEST_F(ViewStackTest, AViewWithoutAnimatorIsPushedWithinTheCall) {
  UIView* pushed = nullptr;
  manager->PushView(Path("A"), UILayer::FOREGROUND, [&](UIView* view) { pushed = view; });
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->sceneObject().name(), "A");
  EXPECT_EQ(pushed->GetLayer(), UILayer::FOREGROUND);
  // Index 1 is the foreground parent, because the fixture adds the parents in the order
  // Background, Foreground, Overlay.
  EXPECT_EQ(pushed->transform().parent(), manager->LayerTransforms[1].get());
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(TakeJournal(), (Strings{"A:OnLoaded", "A:OnActivated"}));
}

TEST_F(ViewStackTest, TwoPushesWithoutAnimatorInOneFrameBothRunAtOnce) {
  manager->PushView(Path("A"), UILayer::FOREGROUND);
  manager->PushView(Path("Panel"), UILayer::FOREGROUND);
  EXPECT_TRUE(manager->IsReady());
  // The OnDeactivated hook is not the same as IsActive: A gets the hook as soon as Panel stands
  // above it, although Panel is not fullscreen, while the fullscreen test below expects IsActive
  // to stay true in that very situation. The new view's hooks come before the covered view's.
  EXPECT_EQ(TakeJournal(),
            (Strings{"A:OnLoaded", "A:OnActivated", "Panel:OnLoaded", "Panel:OnActivated", "A:OnDeactivated"}));
}

TEST_F(ViewStackTest, APushDuringAnAnimatedPushWaitsAndStartsTheFrameAfterItEnds) {
  // Zero means "not called yet" for both counters; the RunUntil below relies on that for
  // secondLoaded.
  uint64_t firstDone = 0;
  uint64_t secondLoaded = 0;
  manager->PushView(Path("Animated"), UILayer::FOREGROUND, [&](UIView*) { firstDone = engine::Time::frameCount(); });
  manager->PushView(Path("Panel"), UILayer::FOREGROUND, [&](UIView*) { secondLoaded = engine::Time::frameCount(); });
  // TakeJournal empties the journal, so the later check sees only what came after this point.
  // OnLoaded comes at the start of the animated push, OnActivated only once the show clip is over.
  EXPECT_EQ(TakeJournal(), (Strings{"Animated:OnLoaded"})) << "the second waits in the queue";
  EXPECT_TRUE(manager->IsInTransition());
  ASSERT_TRUE(RunUntil([&] { return secondLoaded != 0; }));
  // At 60 frames a second a quarter of a second is 15 frames, so a bound of 10 leaves some room
  // while still failing if the push ends without playing its clip.
  EXPECT_GT(firstDone, 10u) << "the show clip lasts a quarter of a second";
  EXPECT_EQ(secondLoaded, firstDone + 1);
  EXPECT_EQ(TakeJournal(),
            (Strings{"Animated:OnActivated", "Panel:OnLoaded", "Panel:OnActivated", "Animated:OnDeactivated"}));
}

TEST_F(ViewStackTest, AskingForTheTopDuringAPushAnswersWithTheNewView) {
  Push("A");
  UIView* pushed = nullptr;
  UIView* top = nullptr;
  bool answered = false;
  manager->PushView(Path("Popup"), UILayer::FOREGROUND, [&](UIView* view) { pushed = view; });
  // The question is queued behind the running push of Popup. An immediate answer would name A,
  // which is still the finished top at this moment.
  manager->GetTopView(UILayer::FOREGROUND, [&](UIView* view) {
    top = view;
    answered = true;
  });
  EXPECT_FALSE(answered);
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_EQ(top, pushed);

  // Starts out as a view that is not null, so the null expected below can only come from the
  // callback having run.
  UIView* overlayTop = pushed;
  manager->GetTopView(UILayer::OVERLAY, [&](UIView* view) { overlayTop = view; });
  EXPECT_EQ(overlayTop, nullptr) << "an empty layer answers with none";
}

TEST_F(ViewStackTest, AFullscreenViewDeactivatesTheViewsBeneathUpToTheNextFullscreenOne) {
  // From the bottom the stack is Base, A, Panel, and the variable b holds Panel. Only A is
  // fullscreen above another view, so only Base is covered.
  UIView* base = Push("Base");
  UIView* a = Push("A");
  UIView* b = Push("Panel");
  EXPECT_FALSE(base->IsActive()) << "covered by the fullscreen A";
  EXPECT_TRUE(a->IsActive()) << "a view that is not fullscreen leaves the one beneath active";
  EXPECT_TRUE(b->IsActive());

  UIView* d = Push("D");
  EXPECT_FALSE(b->IsActive());
  EXPECT_FALSE(a->IsActive());
  EXPECT_TRUE(d->IsActive());

  // Removing D walks down from the new top: Panel is shown and is not fullscreen, so the walk goes
  // on to A, which is shown and ends it. Base stays covered.
  bool popped = false;
  manager->PopView(UILayer::FOREGROUND, [&] { popped = true; });
  ASSERT_TRUE(RunUntil([&] { return popped; }));
  EXPECT_TRUE(a->IsActive());
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(base->IsActive()) << "the walk stops at the first fullscreen view, A";
}

TEST_F(ViewStackTest, LayersAreIndependentStacks) {
  UIView* level = Push("A", UILayer::FOREGROUND);
  UIView* splash = Push("B", UILayer::OVERLAY);
  EXPECT_TRUE(level->IsActive());
  EXPECT_TRUE(splash->IsActive());
  EXPECT_FALSE(manager->IsLayerEmpty(UILayer::FOREGROUND));
  EXPECT_FALSE(manager->IsLayerEmpty(UILayer::OVERLAY));
  EXPECT_TRUE(manager->IsLayerEmpty(UILayer::BACKGROUND));
  EXPECT_EQ(TakeJournal(), (Strings{"A:OnLoaded", "A:OnActivated", "B:OnLoaded", "B:OnActivated"}));
}

TEST_F(ViewStackTest, APopUncoversTheViewBeneathBeforeTheRemovedOneGoes) {
  Push("A");
  // A Ref turns false once its object is destroyed, which a raw pointer could not show; the check
  // after the next frame depends on it.
  engine::Ref<UIView> panel = Push("Panel");
  // Drops the entries of the two pushes, so that the comparison below holds the hooks of the pop
  // alone.
  TakeJournal();
  bool popped = false;
  manager->PopView(UILayer::FOREGROUND, [&] {
    popped = true;
    Journal().push_back("callback");
  });
  EXPECT_TRUE(popped) << "without a hide clip the pop ends within the call";
  // The callback writes to the same journal as the hooks, which proves that it comes after
  // OnUnloaded and not merely within the same call.
  EXPECT_EQ(TakeJournal(), (Strings{"A:OnActivated", "Panel:OnDeactivated", "Panel:OnUnloaded", "callback"}));
  RunFrames(1);
  EXPECT_FALSE(panel) << "a popped view is destroyed";

  manager->PopView(UILayer::FOREGROUND);
  EXPECT_EQ(TakeJournal(), (Strings{"A:OnDeactivated", "A:OnUnloaded"})) << "no view is left to uncover";
  EXPECT_TRUE(manager->IsLayerEmpty(UILayer::FOREGROUND));
}

TEST_F(ViewStackTest, AnAnimatedViewStaysUntilItsHideClipEnds) {
  engine::Ref<UIView> popup = Push("Popup");
  bool popped = false;
  manager->PopView(*popup, [&] { popped = true; });
  EXPECT_TRUE(manager->IsInTransition());
  EXPECT_TRUE(popup->IsInAnimation());
  // Six frames are a tenth of a second, which must fall inside the hide clip for the two checks
  // that follow.
  RunFrames(6);
  EXPECT_TRUE(popup) << "still hiding";
  EXPECT_FALSE(popped);
  ASSERT_TRUE(RunUntil([&] { return popped; }));
  // The callback may come before the object is gone, so one more frame runs before the Ref is
  // expected to be empty.
  RunFrames(1);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(manager->IsReady());
}

TEST_F(ViewStackTest, PoppingAnEmptyLayerDoesNothingQueuedOrNot) {
  bool called = false;
  manager->PopView(UILayer::OVERLAY, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(manager->IsReady());

  // The animated push keeps the stack busy, so the pop after it has to wait in the queue and meets
  // the empty layer only when its turn comes.
  manager->PushView(Path("Animated"), UILayer::FOREGROUND);
  manager->PopView(UILayer::OVERLAY, [&] { called = true; });
  EXPECT_FALSE(manager->IsReady());
  ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
  // Two further frames give a late callback the chance to show itself before called is checked.
  RunFrames(2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(manager->IsLayerEmpty(UILayer::FOREGROUND));
}

TEST_F(ViewStackTest, RequestsRunInTheOrderTheyWereMade) {
  std::vector<std::string> order;
  // This push is still animating when the other three requests are made, so they all go through
  // the queue. "top A" at the end shows that the question was answered after both the pop and the
  // second push.
  manager->PushView(Path("Animated"), UILayer::FOREGROUND, [&](UIView*) { order.push_back("push Animated"); });
  manager->PopView(UILayer::FOREGROUND, [&] { order.push_back("pop"); });
  manager->PushView(Path("A"), UILayer::FOREGROUND, [&](UIView*) { order.push_back("push A"); });
  manager->GetTopView(UILayer::FOREGROUND,
                      [&](UIView* view) { order.push_back("top " + (view ? view->sceneObject().name() : "none")); });
  ASSERT_TRUE(RunUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (Strings{"push Animated", "pop", "push A", "top A"}));
}

TEST_F(ViewStackTest, AViewOfAKindIsFoundWithOtherViewsAboveIt) {
  UIView* other = Push("Other");
  UIView* a = Push("Panel");
  Push("Popup");
  EXPECT_EQ(manager->GetActiveView<OtherView>(UILayer::FOREGROUND), other);
  // OtherView derives from RecordingView, so Other, Panel and Popup all match this search; a
  // search from the top would return Popup instead.
  EXPECT_EQ(manager->GetActiveView<RecordingView>(UILayer::FOREGROUND), other) << "searched from the bottom";
  EXPECT_EQ(manager->GetActiveView<OtherView>(UILayer::OVERLAY), nullptr);
  EXPECT_NE(a, nullptr);
}

TEST_F(ViewStackTest, PoppingAViewPopsTheTopOfItsLayer) {
  UIView* a = Push("A");
  UIView* panel = Push("Panel");
  // A is covered by Panel here, so this first close removes Panel and leaves A in place. The
  // second close finds A on top and removes it.
  a->OnClose();
  EXPECT_EQ(TakeJournal().back(), "Panel:OnUnloaded") << "the close of a covered view pops the top";
  // Panel has been popped by now, so the pointer may be compared but no longer dereferenced.
  EXPECT_NE(panel, nullptr);
  a->OnClose();
  EXPECT_TRUE(manager->IsLayerEmpty(UILayer::FOREGROUND));
}

TEST_F(ViewStackTest, AViewDestroyedBehindTheStacksBackIsForgotten) {
  Push("A");
  UIView* panel = Push("Panel");
  // Removes the object without PopView, so the stack is not told. Asking for the top afterwards
  // must pass over the dead entry and reach A.
  engine::DestroyImmediate(&panel->sceneObject());
  UIView* top = nullptr;
  manager->GetTopView(UILayer::FOREGROUND, [&](UIView* view) { top = view; });
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->sceneObject().name(), "A");
}

TEST_F(ViewStackTest, APathWithoutAViewIsReportedAndTheStackGoesOn) {
  // A template that exists but has no UIView component, put under the same kind of key that
  // PutView uses. It fails at a later step than the missing path and has its own message.
  auto noView = std::make_shared<engine::Template>();
  noView->object = {{"name", "Decoration"}};
  engine::Assets::Put("Resources/UI/Test/Decoration.json", noView);

  bool called = false;
  manager->PushView(Path("Missing"), UILayer::FOREGROUND, [&](UIView*) { called = true; });
  manager->PushView(Path("Decoration"), UILayer::FOREGROUND, [&](UIView*) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_TRUE(manager->IsLayerEmpty(UILayer::FOREGROUND));
  const auto lines = log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Ostrak]No view template at UI/Test/Missing"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Ostrak]The template UI/Test/Decoration carries no UIView"),
            lines.end());
  // Push waits for its callback for at most 120 frames, so a stack still blocked by the failed
  // requests would return null here.
  EXPECT_NE(Push("A"), nullptr);
}

// Waits for the view stack in a routine, as the boot sequence does.
class ReadyWaiter : public engine::Component {
  OSTRAK_OBJECT(ReadyWaiter)

 public:
  // Zero stands for a wait that has not ended.
  uint64_t readyFrame = 0;
  // The routine keeps the reference while it is suspended, so the manager must outlive the wait.
  engine::Routine Wait(UIManager& manager) {
    co_await manager.WaitForReady();
    readyFrame = engine::Time::frameCount();
  }
};

OSTRAK_REGISTER(ReadyWaiter, "ViewsTest.ReadyWaiter") { type.Base<engine::Component>(); }

TEST_F(ViewStackTest, WaitingForTheStackEndsAtTheFirstCheckAtWhichItIsReady) {
  // Moves the frame count on first: at frame 0 the comparison below would hold even if the wait
  // had never ended, since readyFrame starts at 0.
  RunFrames(1);
  auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<ReadyWaiter>();
  waiter->StartRoutine(waiter->Wait(*manager));
  EXPECT_EQ(waiter->readyFrame, engine::Time::frameCount()) << "ready already: no frame is lost";

  uint64_t pushed = 0;
  manager->PushView(Path("Animated"), UILayer::FOREGROUND, [&](UIView*) { pushed = engine::Time::frameCount(); });
  waiter->readyFrame = 0;
  waiter->StartRoutine(waiter->Wait(*manager));
  ASSERT_TRUE(RunUntil([&] { return waiter->readyFrame != 0; }));
  EXPECT_GE(waiter->readyFrame, pushed);
  // Within a frame the waiter may be checked before or after the push ends, so the frame of the
  // push and the one after it are both accepted.
  EXPECT_LE(waiter->readyFrame, pushed + 1);
}

}  // namespace
}  // namespace views_test

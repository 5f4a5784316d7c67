/*
 * Checks when an animator changes state and what it keeps or forgets as it does. Each test writes
 * a controller, sets parameters, runs an exact number of frames and then asks for the current
 * state and its normalized time. Most frame counts sit right at a boundary: one frame earlier the
 * old state must still be current. Parameters set between frames take effect in the next frame, so
 * a RunFrames call has to come between a change and the check of the transition it causes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnimationTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace animation_test {
namespace {

using engine::Animator;

// While a transition blends, this still names the state being left; the new one appears once the
// blend is over.
std::string StateOf(const Animator* animator, int layer = 0) {
  return animator->GetCurrentAnimatorStateInfo(layer).name;
}

class AnimatorStateMachineTest : public AnimationTest {};

TEST_F(AnimatorStateMachineTest, TransitionsFollowEveryKindOfParameter) {
  // Each case starts in A with a transition to B on a single condition. unmet sets a value that
  // must not fire it, met one that must.
  struct Case {
    const char* name;
    const char* parameter;  // JSON
    const char* condition;  // JSON
    std::function<void(Animator&)> unmet;
    std::function<void(Animator&)> met;
  };
  // For Greater and Less the unmet value equals the threshold, which pins the comparison as
  // strict: 2 is not greater than 2, and 0.5 is not less than 0.5. The two cases with an empty
  // unmet rely on the default value to hold the transition back.
  const Case cases[] = {
      {"trigger", R"({"name": "p", "type": "Trigger"})", R"({"parameter": "p", "mode": "If"})", [](Animator&) {},
       [](Animator& a) { a.SetTrigger("p"); }},
      {"bool if", R"({"name": "p", "type": "Bool"})", R"({"parameter": "p", "mode": "If"})",
       [](Animator& a) { a.SetBool("p", false); }, [](Animator& a) { a.SetBool("p", true); }},
      {"bool if not", R"({"name": "p", "type": "Bool", "defaultBool": true})", R"({"parameter": "p", "mode": "IfNot"})",
       [](Animator& a) { a.SetBool("p", true); }, [](Animator& a) { a.SetBool("p", false); }},
      {"int equals", R"({"name": "p", "type": "Int"})", R"({"parameter": "p", "mode": "Equals", "threshold": 2})",
       [](Animator& a) { a.SetInteger("p", 3); }, [](Animator& a) { a.SetInteger("p", 2); }},
      {"int not equal", R"({"name": "p", "type": "Int", "defaultInt": 1})",
       R"({"parameter": "p", "mode": "NotEqual", "threshold": 1})", [](Animator&) {},
       [](Animator& a) { a.SetInteger("p", 0); }},
      {"int greater", R"({"name": "p", "type": "Int"})", R"({"parameter": "p", "mode": "Greater", "threshold": 2})",
       [](Animator& a) { a.SetInteger("p", 2); }, [](Animator& a) { a.SetInteger("p", 3); }},
      {"float greater", R"({"name": "p", "type": "Float"})",
       R"({"parameter": "p", "mode": "Greater", "threshold": 0.5})", [](Animator& a) { a.SetFloat("p", 0.5f); },
       [](Animator& a) { a.SetFloat("p", 0.75f); }},
      {"float less", R"({"name": "p", "type": "Float", "defaultFloat": 1})",
       R"({"parameter": "p", "mode": "Less", "threshold": 0.5})", [](Animator& a) { a.SetFloat("p", 0.5f); },
       [](Animator& a) { a.SetFloat("p", 0.25f); }},
  };
  // Gives each case a file of its own, Kind0.json and so on, so that no case gets a controller
  // already loaded for an earlier one. The animators of earlier cases stay in the world and go on
  // running.
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path =
        Write("Animations/Kind" + std::to_string(index++) + ".json",
              ControllerJson(std::string("[") + c.parameter + "]", R"([{"name": "A"}, {"name": "B"}])",
                             std::string(R"([{"from": "A", "to": "B", "conditions": [)") + c.condition + "]}]"));
    Animator* animator = Animated(path);
    c.unmet(*animator);
    RunFrames(3);
    EXPECT_EQ(StateOf(animator), "A");
    c.met(*animator);
    RunFrames(1);
    EXPECT_EQ(StateOf(animator), "B");
  }
  // Also shows that states without a clip play without a log line.
  EXPECT_EQ(log.size(), 0u) << LogText();
}

// A -> B needs the trigger "go" and the bool "ready"; B -> A needs "go" alone.
class TriggerLatchTest : public AnimatorStateMachineTest {
 protected:
  Animator* MakeAnimator() {
    Write("Animations/Latch.json",
          ControllerJson(R"([{"name": "go", "type": "Trigger"}, {"name": "ready", "type": "Bool"}])",
                         R"([{"name": "A"}, {"name": "B"}])",
                         R"([{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "If"},
                                                                   {"parameter": "ready", "mode": "If"}]},
                             {"from": "B", "to": "A", "conditions": [{"parameter": "go", "mode": "If"}]}])"));
    return Animated("Animations/Latch.json");
  }
};

TEST_F(TriggerLatchTest, ATriggerWaitsForTheTransitionThatUsesItAndIsUsedUp) {
  Animator* animator = MakeAnimator();
  animator->SetTrigger("go");
  // The trigger has to survive frames in which only half of the conditions hold. If it were
  // cleared after each frame, setting "ready" later would change nothing.
  RunFrames(10);
  EXPECT_EQ(StateOf(animator), "A") << "the other condition does not hold yet";
  animator->SetBool("ready", true);
  RunFrames(1);
  EXPECT_EQ(StateOf(animator), "B");
  // The way back to A needs "go" alone, so a trigger still pending here would return to A within a
  // frame.
  RunFrames(10);
  EXPECT_EQ(StateOf(animator), "B") << "the trigger went with the transition that used it";
  animator->SetTrigger("go");
  RunFrames(1);
  EXPECT_EQ(StateOf(animator), "A");
}

TEST_F(TriggerLatchTest, ResetTriggerWithdrawsAPendingTrigger) {
  Animator* animator = MakeAnimator();
  animator->SetTrigger("go");
  // The trigger has been pending through two frames before it is withdrawn, so the reset has to
  // clear a latched trigger and not just one set a moment ago.
  RunFrames(2);
  animator->ResetTrigger("go");
  // With "ready" true, a remaining trigger would lead to B on the next frame.
  animator->SetBool("ready", true);
  RunFrames(5);
  EXPECT_EQ(StateOf(animator), "A");
}

TEST_F(AnimatorStateMachineTest, ExitTimeTransitionsGoOnTheFrameTheExitTimeIsReached) {
  // 0.5 s is 30 frames, and an exit time of 1 is the end of the clip: frame 29 is still A, frame
  // 30 is B.
  Write("Animations/Half.json", ClipJson(0.5f, false));
  Write("Animations/Exit.json",
        ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Half.json"}, {"name": "B"}])",
                       R"([{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 1}])"));
  Animator* animator = Animated("Animations/Exit.json");
  RunFrames(29);
  EXPECT_EQ(StateOf(animator), "A");
  RunFrames(1);
  EXPECT_EQ(StateOf(animator), "B");
  // The exit time falls exactly on the end of the frame, so no time is left over for B to play.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-4);
}

// With an exit time below 1 on a looping state, it is the moment of passing that counts. If it
// were enough to be beyond 0.5, the state would be left on frame 37, right after "leave" is set at
// 0.6 s.
TEST_F(AnimatorStateMachineTest, AnExitTimeBelowOneComesOncePerCycleOfALoopingState) {
  Write("Animations/Loop.json", ClipJson(1, true));
  Write("Animations/Cycle.json",
        ControllerJson(R"([{"name": "leave", "type": "Bool"}])",
                       R"([{"name": "Walk", "clip": "Animations/Loop.json"}, {"name": "Stop"}])",
                       R"([{"from": "Walk", "to": "Stop", "hasExitTime": true, "exitTime": 0.5,
                            "conditions": [{"parameter": "leave", "mode": "If"}]}])"));
  Animator* animator = Animated("Animations/Cycle.json");
  RunFrames(36);  // 0.6 s: this cycle's exit point has gone by
  animator->SetBool("leave", true);
  RunFrames(53);  // 1.4833 s
  EXPECT_EQ(StateOf(animator), "Walk");
  RunFrames(1);  // 1.5 s: the next cycle's exit point
  EXPECT_EQ(StateOf(animator), "Stop");
}

// The counterpart to the looping case: the clip has ended after 15 frames and normalized time is 4
// by frame 60, yet the exit time of 1 still counts as reached. Only the missing trigger holds Show
// back, so one frame is enough once it is set.
TEST_F(AnimatorStateMachineTest, AnExitTimeOfOneStaysOpenAfterAClipThatDoesNotLoopHasEnded) {
  Write("Animations/Once.json", ClipJson(0.25f, false));
  Write("Animations/Late.json",
        ControllerJson(R"([{"name": "next", "type": "Trigger"}])",
                       R"([{"name": "Show", "clip": "Animations/Once.json"}, {"name": "Idle"}])",
                       R"([{"from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 1,
                            "conditions": [{"parameter": "next", "mode": "If"}]}])"));
  Animator* animator = Animated("Animations/Late.json");
  RunFrames(60);
  EXPECT_EQ(StateOf(animator), "Show");
  animator->SetTrigger("next");
  RunFrames(1);
  EXPECT_EQ(StateOf(animator), "Idle");
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsLeaveEveryStateAndMayRestartTheirOwnOnlyWhenAllowed) {
  Write("Animations/Clip.json", ClipJson(1, false));
  for (const bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "may restart" : "may not restart");
    // The two rounds differ in the controller's content, so they write to different files,
    // Any.json and AnySelf.json.
    const std::string path =
        Write(std::string("Animations/Any") + (toSelf ? "Self" : "") + ".json",
              ControllerJson(R"([{"name": "hit", "type": "Trigger"}, {"name": "walk", "type": "Trigger"}])",
                             R"([{"name": "Idle"}, {"name": "Walk"}, {"name": "Hit", "clip": "Animations/Clip.json"}])",
                             std::string(R"([{"from": "Any State", "to": "Hit", "canTransitionToSelf": )") +
                                 (toSelf ? "true" : "false") +
                                 R"(, "conditions": [{"parameter": "hit", "mode": "If"}]},
                                                   {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walk", "mode": "If"}]}])"));
    Animator* idle = Animated(path);
    // Both animators play the same controller asset but have parameters of their own: the "walk"
    // trigger below moves only one of them.
    Animator* walking = Animated(path);
    walking->SetTrigger("walk");
    RunFrames(1);
    // The check from a second source state means nothing if this one was not reached, so the test
    // stops here.
    ASSERT_EQ(StateOf(walking), "Walk");
    idle->SetTrigger("hit");
    walking->SetTrigger("hit");
    RunFrames(1);
    EXPECT_EQ(StateOf(idle), "Hit");
    EXPECT_EQ(StateOf(walking), "Hit");

    // Hit has already played 1/60 s in the frame that entered it. With these 29 frames and the one
    // after the new trigger, that makes 31/60 if it plays on, or 1/60 if that last frame restarts
    // it.
    RunFrames(29);
    idle->SetTrigger("hit");
    RunFrames(1);
    const float time = idle->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (toSelf)
      EXPECT_NEAR(time, 1.f / 60, 1e-4) << "restarted";
    else
      EXPECT_NEAR(time, 31.f / 60, 1e-4) << "played on";
  }
}

TEST_F(AnimatorStateMachineTest, ATransitionWithADurationBlendsForThatLongWhileBothStatesPlay) {
  // Both states use this one clip, so each of them fires the same event and the recorder has to
  // show it twice.
  Write("Animations/Long.json", ClipJson(2, false, "[]", R"([{"time": 0.1, "function": "Step"}])"));
  Write("Animations/Blend.json",
        ControllerJson(
            R"([{"name": "go", "type": "Trigger"}])",
            R"([{"name": "A", "clip": "Animations/Long.json"}, {"name": "B", "clip": "Animations/Long.json"}])",
            R"([{"from": "A", "to": "B", "duration": 0.25, "conditions": [{"parameter": "go", "mode": "If"}]}])"));
  Animator* animator = Animated("Animations/Blend.json");
  animator->SetTrigger("go");
  // The blend lasts 0.25 s, which is 15 frames including the one that starts it, so it is still
  // running after 14.
  RunFrames(14);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(StateOf(animator), "A") << "the source stays current during the blend";
  RunFrames(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(StateOf(animator), "B");
  // B has played since the first frame of the blend, so it stands at 0.25 s of its 2 s, or 0.125,
  // when it becomes current.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f / 2, 1e-4);
  // Both states passed 0.1 s during the blend, on the same frame.
  EXPECT_EQ(RecorderOf(animator).FramesOf("Step"), (std::vector<uint64_t>{6, 6}));
}

TEST_F(AnimatorStateMachineTest, SpeedZeroFreezesPlaybackAndSpeedOneResumesIt) {
  Write("Animations/Clip.json", ClipJson(1, false, "[]", R"([{"time": 0.5, "function": "Hit"}])"));
  Write("Animations/Freeze.json", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Clip.json"}])", "[]"));
  Animator* animator = Animated("Animations/Freeze.json");
  RunFrames(20);
  // Stops the animator only. The world's frame count goes on, which matters for the event frame
  // below.
  animator->speed = 0;
  RunFrames(60);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 20.f / 60, 1e-4);
  EXPECT_TRUE(RecorderOf(animator).calls.empty());
  animator->speed = 1;
  RunFrames(10);
  // The event needs 30 frames of playback, 20 before the freeze and 10 after it. With the 60
  // frozen frames between them it arrives on frame 90.
  EXPECT_EQ(RecorderOf(animator).FramesOf("Hit"), (std::vector<uint64_t>{90}));
  // Game time drives animators: a slowed game slows them too.
  engine::Time::SetTimeScale(0.5f);
  // At half time scale 12 frames are 0.1 s of game time, which takes the state from 0.5 to 0.6.
  RunFrames(12);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4);
}

TEST_F(AnimatorStateMachineTest, PlayShowsAFrozenStateAtTheAskedNormalizedTime) {
  // The empty path means the animator's own object. The height grows by 10 over the 2 s, so it
  // equals 10 times the normalized time and shows which pose was written.
  Write("Animations/Spit.json",
        ClipJson(2, false, R"([{"path": "", "property": "position.y", "keys": [[0, 0], [2, 10]]}])"));
  Write(
      "Animations/Zombie.json",
      ControllerJson(
          R"([{"name": "holdSpit", "type": "Trigger"}])",
          R"([{"name": "Idle"}, {"name": "HoldSpit", "clip": "Animations/Spit.json"}])",
          R"([{"from": "Any State", "to": "HoldSpit", "duration": 0.2, "conditions": [{"parameter": "holdSpit", "mode": "If"}]}])"));
  Animator* animator = Animated("Animations/Zombie.json");
  RunFrames(5);
  animator->SetTrigger("holdSpit");
  animator->speed = 0;
  // This frame starts the transition and uses up the trigger. At speed 0 the blend would not move
  // on by itself, so Play has to end it.
  RunFrames(1);
  // The last step goes backwards, from 0.8 to 0.5, so Play has to seek both ways.
  for (const float fraction : {0.25f, 0.8f, 0.5f}) {
    animator->Play("HoldSpit", 0, fraction);
    // Two frames at speed 0 must write the pose without moving past the asked time.
    RunFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0)) << "Play abandons the transition";
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("HoldSpit"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("HoldSpit"));
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_NEAR(info.normalizedTime, fraction, 1e-6);
    EXPECT_NEAR(animator->transform().localPosition().y, 10 * fraction, 1e-4);
  }
  // The trigger went with the transition it started: playing on does not restart the state.
  animator->speed = 1;
  // Six frames are 0.1 s, or 0.05 of the 2 s clip, added to the 0.5 that the loop asked for last.
  RunFrames(6);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 0.05f, 1e-4);
}

TEST_F(AnimatorStateMachineTest, AControllerGivenAtRunTimeStartsFromItsDefaults) {
  Write("Animations/First.json",
        ControllerJson(R"([{"name": "pose", "type": "Int", "defaultInt": 2}, {"name": "go", "type": "Trigger"}])",
                       R"([{"name": "Stand"}, {"name": "Run"}])",
                       R"([{"from": "Stand", "to": "Run", "conditions": [{"parameter": "go", "mode": "If"}]}])"));
  // Written out by hand because ControllerJson has no argument for the default state. "Sit" is
  // listed second, so choosing it shows that the field is used and not just the first state.
  Write("Animations/Second.json",
        R"({"type": "AnimatorController", "fields": {"parameters": [{"name": "pose", "type": "Int"}],
            "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [{"name": "Lie"}, {"name": "Sit"}]}]}})");
  Animator* model = Animated("");
  model->SetTrigger("go");  // nothing to play yet: reported, not fatal
  RunFrames(1);
  EXPECT_EQ(CountLog("has no controller"), 1);

  model->SetController(Controller("Animations/First.json"));
  // State and parameters can be read right after SetController, before a frame has run. With no
  // default state named, the first one listed is current.
  EXPECT_EQ(StateOf(model), "Stand");
  EXPECT_EQ(model->GetInteger("pose"), 2);
  model->SetTrigger("go");
  // Moves the value away from the default of 2, so that a leftover would show after the next
  // controller is set.
  model->SetInteger("pose", 3);
  RunFrames(1);
  EXPECT_EQ(StateOf(model), "Run");

  model->SetController(Controller("Animations/Second.json"));
  EXPECT_EQ(StateOf(model), "Sit");
  // Both controllers have a parameter called "pose", but its value of 3 is not carried over; it
  // takes the second controller's default.
  EXPECT_EQ(model->GetInteger("pose"), 0);
}

TEST_F(AnimatorStateMachineTest, TurningTheObjectOffForgetsThePlaybackUnlessAskedToKeepIt) {
  Write("Animations/Toggle.json",
        ControllerJson(R"([{"name": "go", "type": "Trigger"}, {"name": "flag", "type": "Bool"}])",
                       R"([{"name": "A"}, {"name": "B"}])",
                       R"([{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "If"}]}])"));
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "forgotten");
    Animator* animator = Animated("Animations/Toggle.json");
    // Has to be set before the object is turned off, since it decides what happens to the playback
    // then.
    animator->keepStateOnDisable = keep;
    animator->SetTrigger("go");
    animator->SetBool("flag", true);
    // Uses up the trigger and enters B, so later only the kept playback can account for B.
    RunFrames(1);
    animator->sceneObject().SetActive(false);
    // One whole frame passes with the object off, so it is not switched off and on within the same
    // frame.
    RunFrames(1);
    animator->sceneObject().SetActive(true);
    RunFrames(1);
    // Without keeping, both the state and the parameters return to their defaults: A, and false
    // for the flag.
    EXPECT_EQ(StateOf(animator), keep ? "B" : "A");
    EXPECT_EQ(animator->GetBool("flag"), keep);
  }
}

TEST_F(AnimatorStateMachineTest, WrongNamesAndTypesAreReportedOnceAndChangeNothing) {
  Write("Animations/Names.json", ControllerJson(R"([{"name": "run", "type": "Bool"}])", R"([{"name": "A"}])", "[]"));
  Animator* animator = Animated("Animations/Names.json");
  // The same four wrong calls are made three times over, while each message may appear only once.
  for (int i = 0; i < 3; ++i) {
    animator->SetTrigger("jump");
    animator->SetTrigger("run");
    animator->Play("Fly");
    animator->SetLayerWeight(1, 1);
  }
  RunFrames(1);
  // "run" exists as a Bool, and setting it as a trigger must not turn it true.
  EXPECT_FALSE(animator->GetBool("run"));
  EXPECT_EQ(StateOf(animator), "A");
  EXPECT_EQ(CountLog("no parameter \"jump\""), 1);
  EXPECT_EQ(CountLog("\"run\" is a Bool, not a Trigger"), 1);
  EXPECT_EQ(CountLog("no state \"Fly\""), 1);
  // The controller has only its base layer, which is layer 0, so index 1 is already out of range.
  EXPECT_EQ(CountLog("no layer 1"), 1);
}

}  // namespace
}  // namespace animation_test

/*
 * Checks on which frame, in what order and with what argument the events of a clip reach a
 * component. Each test writes a clip with events, lets an animator play it and reads the calls
 * back from the recorder on the same object. The recorder's onCall hook lets a test act in the
 * middle of event delivery, as when it destroys the object or swaps the controller. Frame numbers
 * follow from event times at 60 frames per second, so 0.5 s is frame 30.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace animation_test {
namespace {

using Frames = std::vector<uint64_t>;
using Names = std::vector<std::string>;

class AnimationEventTest : public AnimationTest {
 protected:
  // A controller whose only state plays the clip.
  engine::Animator* Playing(const std::string& clipJson) {
    // The paths are fixed, so a test that calls this again would overwrite its own clip. Tests
    // that need a second controller write it under other names.
    Write("Animations/Clip.json", clipJson);
    Write("Animations/One.json", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Clip.json"}])", "[]"));
    return Animated("Animations/One.json");
  }
};

TEST_F(AnimationEventTest, EventsOfAClipThatDoesNotLoopFireOnceOnTheFrameTheyAreReached) {
  engine::Animator* animator = Playing(ClipJson(1, false, "[]", R"([
      {"time": 0, "function": "Begin"}, {"time": 0.5, "function": "Hit"}, {"time": 1, "function": "End"}])"));
  RunFrames(180);
  const EventRecorder& recorder = RecorderOf(animator);
  // An event at time 0 belongs to the first frame played, although that frame ends at 1/60 s.
  EXPECT_EQ(recorder.FramesOf("Begin"), Frames{1});
  EXPECT_EQ(recorder.FramesOf("Hit"), Frames{30});
  EXPECT_EQ(recorder.FramesOf("End"), Frames{60});
  // 180 frames are 3 s of a 1 s clip, so normalized time counts past 1 and is not held at the end.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3, 1e-4) << "time runs on after the end";
}

TEST_F(AnimationEventTest, EventsOfALoopingClipFireOnceEveryCycle) {
  // The events are listed out of time order, so the order of the calls has to come from their
  // times. A cycle of 0.5 s is 30 frames, and 121 frames go one past the fourth wrap.
  engine::Animator* animator = Playing(ClipJson(0.5f, true, "[]", R"([
      {"time": 0.25, "function": "Step"}, {"time": 0.5, "function": "End"}, {"time": 0, "function": "Begin"}])"));
  RunFrames(121);
  const EventRecorder& recorder = RecorderOf(animator);
  // After frame 1, Begin comes on the very frames on which End does, since the wrap is both the
  // end of one cycle and time 0 of the next.
  EXPECT_EQ(recorder.FramesOf("Begin"), (Frames{1, 30, 60, 90, 120}));
  EXPECT_EQ(recorder.FramesOf("Step"), (Frames{15, 45, 75, 105}));
  EXPECT_EQ(recorder.FramesOf("End"), (Frames{30, 60, 90, 120}));
  // Where one cycle ends and the next begins, the end comes first.
  const Names atFrame30 = {recorder.calls[2].function, recorder.calls[3].function};
  EXPECT_EQ(atFrame30, (Names{"End", "Begin"}));
}

TEST_F(AnimationEventTest, LongFramesFireEveryEventPassedInTimeOrderAcrossStates) {
  Write("Animations/Attack.json", ClipJson(1, false, "[]", R"([
      {"time": 0.2, "function": "Step"}, {"time": 0.1, "function": "Begin"}, {"time": 0.3, "function": "Hit"}])"));
  Write("Animations/Recover.json", ClipJson(1, false, "[]", R"([{"time": 0.02, "function": "End"}])"));
  Write(
      "Animations/Chain.json",
      ControllerJson(
          "[]",
          R"([{"name": "Attack", "clip": "Animations/Attack.json"}, {"name": "Recover", "clip": "Animations/Recover.json"}])",
          R"([{"from": "Attack", "to": "Recover", "hasExitTime": true, "exitTime": 0.25}])"));
  engine::Animator* animator = Animated("Animations/Chain.json");
  // A single frame of 0.3 s has to cover both states. The 0.05 s left over after the exit is
  // played in Recover, which is enough to pass its event at 0.02 s.
  world.RunFrame(0.3);
  // Attack is left at 0.25 s, after two of its events and before the third; Recover plays 0.05 s.
  EXPECT_EQ(RecorderOf(animator).Functions(), (Names{"Begin", "Step", "End"}));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Recover");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05, 1e-4);
}

TEST_F(AnimationEventTest, EventsPassTheirArgument) {
  engine::Animator* animator = Playing(ClipJson(1, false, "[]", R"([
      {"time": 0.1, "function": "Count", "intParameter": 3},
      {"time": 0.2, "function": "Scale", "floatParameter": 1.5},
      {"time": 0.3, "function": "Say", "stringParameter": "boo"}])"));
  RunFrames(20);
  std::vector<std::string> arguments;
  for (const auto& call : RecorderOf(animator).calls) arguments.push_back(call.argument);
  // Each argument arrives in the type its receiving method takes and is kept as text;
  // std::to_string writes a float with six decimals, hence "1.500000".
  EXPECT_EQ(arguments, (Names{"3", "1.500000", "boo"}));
}

TEST_F(AnimationEventTest, AnEventNoComponentReceivesIsReportedOnce) {
  // The recorder registers no method called "Vanish". The clip loops four times in 60 frames, so
  // the event is passed four times but may be logged only once.
  Playing(ClipJson(0.25f, true, "[]", R"([{"time": 0.1, "function": "Vanish"}])"));
  RunFrames(60);
  EXPECT_EQ(CountLog("animation event \"Vanish\" reaches no component"), 1) << LogText();
}

TEST_F(AnimationEventTest, AHandlerMayDestroyTheAnimatedObject) {
  engine::Animator* animator = Playing(ClipJson(1, false, "[]", R"([
      {"time": 0.1, "function": "Hit"}, {"time": 0.1, "function": "Step"}])"));
  EventRecorder& recorder = RecorderOf(animator);
  // Kept outside the recorder, because the recorder belongs to the object that the handler
  // destroys.
  std::vector<std::string> seen;
  recorder.onCall = [&](const EventRecorder::Call& call) {
    // The call refers to an entry in the recorder's own list, so it has to be read before the
    // object is destroyed.
    seen.push_back(call.function);
    engine::DestroyImmediate(&recorder.sceneObject());
  };
  RunFrames(10);
  EXPECT_EQ(seen, Names{"Hit"}) << "the rest of the frame went with the object";
}

TEST_F(AnimationEventTest, AHandlerMaySwapTheControllerAndTheNewOneStartsCleanly) {
  Write("Animations/Other.json", ClipJson(1, false, "[]", R"([{"time": 0, "function": "Begin"}])"));
  Write("Animations/Two.json", ControllerJson("[]", R"([{"name": "B", "clip": "Animations/Other.json"}])", "[]"));
  engine::Animator* animator = Playing(ClipJson(1, false, "[]", R"([
      {"time": 0.1, "function": "Hit"}, {"time": 0.1, "function": "Step"}])"));
  EventRecorder& recorder = RecorderOf(animator);
  recorder.onCall = [&](const EventRecorder::Call& call) {
    // The new clip's Begin comes through this same hook, so without the check on the name it would
    // set the controller once more.
    if (call.function == "Hit") animator->SetController(Controller("Animations/Two.json"));
  };
  RunFrames(10);
  // Hit and Step are both due on frame 6. The swap in Hit drops Step, and the new controller plays
  // its first frame on frame 7.
  EXPECT_EQ(recorder.Functions(), (Names{"Hit", "Begin"}));
  EXPECT_EQ(recorder.FramesOf("Begin"), Frames{7});
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "B");
}

// The view controller offered to view templates: "Show" and "Hide" triggers from any state, each
// clip ending with the event the view manager waits for.
TEST_F(AnimationEventTest, TheViewControllerEndsShowAndHideWithTheirEvents) {
  // Views fade through "alpha", which the interface module provides; a stand-in records it here.
  static std::map<const engine::SceneObject*, float> alphas;
  engine::AnimatedProperties::Register(
      "alpha", [](engine::SceneObject& object, float alpha) { alphas[&object] = alpha; },
      [](engine::SceneObject& object) { return alphas[&object]; });
  // Replaces the temporary root from the fixture, so that the controller is loaded from the
  // engine's own data and not from a file the test wrote.
  engine::Assets::SetRoot(std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path() / "engine" / "animation" / "data");
  engine::Animator* view = Animated("Animations/Views/View.controller.json");
  EventRecorder& recorder = RecorderOf(view);
  RunFrames(10);
  EXPECT_TRUE(recorder.calls.empty());

  view->SetTrigger("Show");
  // The trigger takes effect in the next frame to run, which is one past the current count.
  const uint64_t shown = engine::Time::frameCount() + 1;
  RunFrames(30);
  EXPECT_EQ(recorder.FramesOf("OnStartPlayingAnimShow"), Frames{shown});
  // The starting frame already plays 1/60 s, so the 15 frames that make 0.25 s end 14 frames after
  // it.
  EXPECT_EQ(recorder.FramesOf("OnEndPlayingAnimShow"), Frames{shown + 14}) << "0.25 s at 60 fps";
  EXPECT_EQ(view->transform().localScale(), glm::vec3(1)) << "the last frame of the clip is written";
  EXPECT_EQ(alphas[&view->sceneObject()], 1);
  EXPECT_EQ(view->GetCurrentAnimatorStateInfo(0).name, "Shown");

  view->SetTrigger("Hide");
  const uint64_t hidden = engine::Time::frameCount() + 1;
  RunFrames(30);
  EXPECT_EQ(recorder.FramesOf("OnStartPlayingAnimHide"), Frames{hidden});
  // Counted in the same way: 0.2 s is 12 frames, the first of them being the starting frame.
  EXPECT_EQ(recorder.FramesOf("OnEndPlayingAnimHide"), Frames{hidden + 11}) << "0.2 s at 60 fps";
  EXPECT_EQ(view->transform().localScale(), glm::vec3(0.8f, 0.8f, 1));
  // The value was 1 after the show, so this 0 has been written by the clip and is not the default
  // of a new map entry.
  EXPECT_EQ(alphas[&view->sceneObject()], 0);
  EXPECT_TRUE(log.empty()) << LogText();
}

}  // namespace
}  // namespace animation_test

/*
 * Writes small controller, clip and template files as JSON, then checks what the engine makes of
 * them. Faulty files are loaded directly and the error text is compared, down to the path of the
 * member at fault. Files that load are played for a number of frames, and the tests then look at
 * the animator's state, the log and the frames in which clip events arrived. A controller pulls in
 * the clips it names, so those files have to be written before the controller is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimationTestSupport.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Template.h"

namespace animation_test {
namespace {

class AnimationAssetTest : public AnimationTest {
 protected:
  // The expectation does not end the test, so a loop over many cases goes on after one of them
  // fails.
  std::string LoadError(const std::string& assetPath) {
    const auto loaded = engine::Assets::TryLoad(assetPath);
    EXPECT_FALSE(loaded) << assetPath << " should not load";
    return loaded.error();
  }
};

// Apart from the malformed JSON, each case breaks one rule in an otherwise small controller. The
// message must begin with the controller's own path, while the rest is matched as a substring, so
// an expected text may stop before the message does.
TEST_F(AnimationAssetTest, FaultyFilesAreRefusedNamingTheFileAndTheMember) {
  Write("Animations/Good.json", ClipJson(1, false));
  // B has no clip, which is allowed, so the cases that use these states fail for the transition or
  // parameter under test and not for the states.
  const std::string state = R"([{"name": "A", "clip": "Animations/Good.json"}, {"name": "B"}])";
  struct Case {
    const char* name;
    std::string json;
    const char* error;
  };
  // Indices in the member paths count from 0. Animations/Nowhere.json is deliberately never
  // written; Other.json and BadKeys.json are written below, before the first load. The faulty
  // clip's message names the clip file as well, after the controller's path.
  const Case cases[] = {
      {"unknown condition mode",
       ControllerJson(R"([{"name": "go", "type": "Trigger"}])", state,
                      R"([{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "Iff"}]}])"),
       "fields.layers[0].transitions[0].conditions[0].mode: unknown condition mode \"Iff\" (one of If, IfNot, Greater, "
       "Less, Equals, NotEqual)"},
      {"unknown parameter type", ControllerJson(R"([{"name": "go", "type": "Trig"}])", state, "[]"),
       "fields.parameters[0].type: unknown parameter type \"Trig\""},
      {"transition to a missing state",
       ControllerJson("[]", state, R"([{"from": "A", "to": "C", "hasExitTime": true}])"),
       "fields.layers[0].transitions[0].to: the layer has no state \"C\""},
      {"transition from a missing state",
       ControllerJson("[]", state, R"([{"from": "Z", "to": "B", "hasExitTime": true}])"),
       "fields.layers[0].transitions[0].from: the layer has no state \"Z\""},
      {"any state waiting for an exit time",
       ControllerJson("[]", state, R"([{"from": "Any State", "to": "B", "hasExitTime": true}])"),
       "fields.layers[0].transitions[0].hasExitTime: a transition from \"Any State\""},
      {"transition that can never go", ControllerJson("[]", state, R"([{"from": "A", "to": "B"}])"),
       "fields.layers[0].transitions[0]: a transition without an exit time needs at least one condition"},
      {"two states of one name", ControllerJson("[]", R"([{"name": "A"}, {"name": "A"}])", "[]"),
       "fields.layers[0].states[1].name: two states are called \"A\""},
      {"missing default state",
       R"({"type": "AnimatorController", "fields": {"layers": [{"defaultState": "X", "states": [{"name": "A"}]}]}})",
       "fields.layers[0].defaultState: the layer has no state \"X\""},
      {"state played backwards", ControllerJson("[]", R"([{"name": "A", "speed": -1}])", "[]"),
       "fields.layers[0].states[0].speed: a state cannot play backwards"},
      {"missing clip", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Nowhere.json"}])", "[]"),
       "fields.layers[0].states[0].clip: Animations/Nowhere.json: no such asset"},
      {"clip of another kind", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Other.json"}])", "[]"),
       "fields.layers[0].states[0].clip: asset \"Animations/Other.json\" is missing or of another kind"},
      {"faulty clip", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/BadKeys.json"}])", "[]"),
       "Animations/BadKeys.json: fields.curves[0].keys[1]: comes before the key ahead of it"},
      {"loop neither true nor false", ControllerJson("[]", R"([{"name": "A", "loop": "yes"}])", "[]"),
       "fields.layers[0].states[0].loop: expected true, false or null"},
      {"malformed JSON", R"({"type": "AnimatorController", "fields": {"layers": [)", "malformed JSON"},
  };
  // A well-formed controller, so naming it as a clip can fail only for its kind.
  Write("Animations/Other.json", ControllerJson("[]", "[]", "[]"));
  // The second key's time, 0.2, lies before the first key's 0.5, hence the complaint about
  // keys[1].
  Write("Animations/BadKeys.json",
        ClipJson(1, false, R"([{"property": "scale", "keys": [[0.5, [1, 1, 1]], [0.2, [2, 2, 2]]]}])"));
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A path of its own for each case keeps a result remembered for one file from answering for
    // the next.
    const std::string path = Write("Animations/Faulty" + std::to_string(index++) + ".json", c.json);
    const std::string error = LoadError(path);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Here the clip is loaded by itself, without a controller around it. Each case spoils either the
// curves or the events and leaves the other list empty, so the error can come from one side only.
TEST_F(AnimationAssetTest, FaultyClipFilesAreRefusedNamingTheMember) {
  struct Case {
    const char* name;
    std::string curves;
    std::string events;
    const char* error;
  };
  // The first key sets how many values the later ones must give: [1, 1, 1] gives 3, so the single
  // 2 in the next key is refused. An event may carry one argument at most, and the error falls on
  // the second one met.
  const Case cases[] = {
      {"key without a value", R"([{"property": "position.x", "keys": [[0]]}])", "[]",
       "fields.curves[0].keys[0]: expected a key [time, value]"},
      {"keys of different sizes", R"([{"property": "scale", "keys": [[0, [1, 1, 1]], [1, 2]]}])", "[]",
       "fields.curves[0].keys[1]: gives 1 values where the first key gives 3"},
      {"curve without keys", R"([{"property": "position.x", "keys": []}])", "[]",
       "fields.curves[0].keys: a curve needs at least one key"},
      {"unknown interpolation", R"([{"property": "position.x", "interpolation": "bouncy", "keys": [[0, 1]]}])", "[]",
       "fields.curves[0].interpolation: unknown interpolation \"bouncy\""},
      {"event without a function", "[]", R"([{"time": 0.5}])",
       "fields.events[0].function: an event needs the name of the operation it calls"},
      {"event with two arguments", "[]",
       R"([{"time": 0.5, "function": "Hit", "intParameter": 1, "stringParameter": "a"}])",
       "fields.events[0].stringParameter: an event passes one argument, and intParameter is already given"},
      {"event argument of the wrong kind", "[]", R"([{"time": 0.5, "function": "Count", "intParameter": 1.5}])",
       "fields.events[0].intParameter: expected an integer"},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path =
        Write("Animations/FaultyClip" + std::to_string(index++) + ".json", ClipJson(1, false, c.curves, c.events));
    const std::string error = LoadError(path);
    // Path and member are searched as one string, so the member must follow the file name
    // directly.
    EXPECT_NE(error.find(path + ": " + c.error), std::string::npos) << error;
  }
}

// A bad condition does not stop the controller from loading; it is logged and counts as not met.
// Both transitions out of A have one such condition, so A must still be the state after the frames
// have run.
TEST_F(AnimationAssetTest, ConditionsOnMissingOrMismatchedParametersAreReportedOnceAndNeverHold) {
  Write("Animations/Mixed.json",
        ControllerJson(R"([{"name": "speed", "type": "Float"}, {"name": "go", "type": "Trigger"}])",
                       R"([{"name": "A"}, {"name": "B"}, {"name": "C"}])",
                       R"([{"from": "A", "to": "B", "conditions": [{"parameter": "goo", "mode": "If"}]},
                           {"from": "A", "to": "C", "conditions": [{"parameter": "go", "mode": "If"},
                                                                   {"parameter": "speed", "mode": "Equals"}]}])"));
  engine::Animator* first = Animated("Animations/Mixed.json");
  // A second animator on the same controller shows that the report is made once for the file, not
  // once for each animator.
  engine::Animator* second = Animated("Animations/Mixed.json");
  // With go set, the first condition of the transition to C is met, and only the Equals on a Float
  // holds it back. Without the trigger, staying in A would prove nothing about that condition.
  first->SetTrigger("go");
  second->SetTrigger("go");
  // Several frames give a report made on each evaluation the chance to repeat and push the counts
  // past 1.
  RunFrames(3);
  EXPECT_EQ(first->GetCurrentAnimatorStateInfo(0).name, "A");
  EXPECT_EQ(CountLog("Animations/Mixed.json: fields.layers[0].transitions[0].conditions[0].parameter: the controller "
                     "has no parameter \"goo\""),
            1)
      << LogText();
  EXPECT_EQ(CountLog("Animations/Mixed.json: fields.layers[0].transitions[1].conditions[1].mode: Equals does not "
                     "apply to the Float parameter \"speed\""),
            1)
      << LogText();
}

// The event asks for 0.75 s in a clip of 0.5 s, so its time is moved back to the clip's end.
TEST_F(AnimationAssetTest, AClipEventPastTheEndIsReportedAndFiresAtTheEnd) {
  Write("Animations/Short.json", ClipJson(0.5f, false, "[]", R"([{"time": 0.75, "function": "End"}])"));
  Write("Animations/Shorty.json", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Short.json"}])", "[]"));
  engine::Animator* animator = Animated("Animations/Shorty.json");
  RunFrames(60);
  EXPECT_EQ(CountLog("Animations/Short.json: fields.events[0].time: 0.750000 is past the end of the clip"), 1)
      << LogText();
  // The clip's end at 0.5 s falls on frame 30, that is 60 frames a second. At its written time the
  // event would come on frame 45, still within the 60 frames run, so the exact list rules out both
  // a late call and a second one.
  EXPECT_EQ(RecorderOf(animator).FramesOf("End"), std::vector<uint64_t>{30});
}

// Follows the controller from a template's JSON into a built object, then into a copy of that live
// object.
TEST_F(AnimationAssetTest, AnAnimatorInATemplatePlaysTheControllerItNames) {
  Write("Animations/Win.json", ClipJson(0.5f, false, "[]", R"([{"time": 0.5, "function": "End"}])"));
  Write("Animations/Badge.json",
        ControllerJson(R"([{"name": "Win", "type": "Trigger"}])",
                       R"([{"name": "Idle"}, {"name": "Win", "clip": "Animations/Win.json"}])",
                       R"([{"from": "Any State", "to": "Win", "conditions": [{"parameter": "Win", "mode": "If"}]}])"));
  // The recorder sits on the same object as the animator, and the calls to End are read back from
  // it.
  Write("Prefabs/Badge.json", R"({"type": "Template", "object": {"name": "Badge", "components": [
      {"type": "AnimationTest.EventRecorder"},
      {"type": "Animator", "fields": {"controller": "Animations/Badge.json", "keepStateOnDisable": true}}]}})");
  auto badgeTemplate = engine::Assets::Load<engine::Template>("Prefabs/Badge.json");
  ASSERT_TRUE(badgeTemplate);
  engine::SceneObject* badge = engine::Instantiate(*badgeTemplate);
  auto* animator = badge->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->keepStateOnDisable);
  animator->SetTrigger("Win");
  RunFrames(30);
  // Frame 30 is also where a 0.5 s clip ends when it plays from the start, so taking the
  // transition from Idle must not cost a frame.
  EXPECT_EQ(RecorderOf(animator).FramesOf("End"), std::vector<uint64_t>{30});

  // A copy of the live object plays the same controller from its start.
  engine::SceneObject* copy = engine::Instantiate(*badge);
  EXPECT_EQ(copy->GetComponent<engine::Animator>()->controller(), animator->controller());
  // The original has moved on to Win by now; the copy shares its controller but not its place in
  // it.
  EXPECT_EQ(copy->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// The template itself loads, since the controller it names is resolved only when an object is
// built. The failure therefore arrives as an AssetError from Instantiate and not as a failed load.
TEST_F(AnimationAssetTest, ATemplateWithAFaultyControllerIsRefusedNamingTheMember) {
  Write("Animations/Broken.json", ControllerJson("[]", R"([{"name": "A", "speed": "fast"}])", "[]"));
  Write("Prefabs/Broken.json", R"({"type": "Template", "object": {"name": "Broken", "components": [
      {"type": "Animator", "fields": {"controller": "Animations/Broken.json"}}]}})");
  auto broken = engine::Assets::Load<engine::Template>("Prefabs/Broken.json");
  ASSERT_TRUE(broken);
  try {
    engine::Instantiate(*broken);
    // Reached only if Instantiate returns; without it a missing exception would let the test pass.
    ADD_FAILURE() << "a template whose controller cannot load must not build";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("Animations/Broken.json: fields.layers[0].states[0].speed: expected a number, found string"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace animation_test

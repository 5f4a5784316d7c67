/*
 * Checks how curves turn lists of keys into values, and how an animator writes those values to
 * scene objects. The first tests parse a curve from JSON and sample it directly, without a world.
 * The others write clips and controllers as files, build a small object tree, step the world in
 * frames of 1/60 s and read the objects back. Files must be written before Rig loads the
 * controller that names them, and Rig must run before body, arm and hat are used.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Transform.h"

namespace animation_test {
namespace {

using engine::AnimationCurve;
using engine::SceneObject;

// A failed parse marks the test as failed but does not stop it, so the caller goes on with the
// curve as parsing left it.
AnimationCurve ReadCurve(const std::string& json) {
  AnimationCurve curve;
  const engine::Status read = engine::FromJsonText(json, curve);
  EXPECT_TRUE(read) << read.error();
  return curve;
}

TEST(AnimationCurveSampling, SamplesBetweenKeysAsTheInterpolationSays) {
  // Two keys share time 2, which makes a jump: just before 2 the curve nears 10, and at exactly 2
  // the later key counts and gives 20.
  const std::string keys = R"("keys": [[1, 0], [2, 10], [2, 20], [3, 30]])";
  struct Case {
    const char* interpolation;
    float time;
    bool stepped;
    float expected;
  };
  // Linear at 1.5 is halfway from 0 to 10, hence 5. Smooth eases by 3t^2 - 2t^3: at 1.25, t is
  // 0.25, the eased share is 0.15625 and the value 1.5625. Beyond the keys the nearest one holds,
  // so 9 gives 30. The stepped flag makes even a linear curve hold its last key, so 1.9 gives 0.
  const Case cases[] = {
      {"linear", 0, false, 0},       {"linear", 1.5f, false, 5},        {"linear", 2, false, 20},
      {"linear", 2.5f, false, 25},   {"linear", 9, false, 30},          {"constant", 1.9f, false, 0},
      {"constant", 2.9f, false, 20}, {"smooth", 1.25f, false, 1.5625f}, {"smooth", 1.5f, false, 5},
      {"linear", 1.9f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interpolation) + " at " + std::to_string(c.time));
    const AnimationCurve curve = ReadCurve(std::string(R"({"property": "position.x", "interpolation": ")") +
                                           c.interpolation + "\", " + keys + "}");
    EXPECT_NEAR(curve.Sample(c.time, c.stepped).x, c.expected, 1e-5);
  }
}

TEST(AnimationCurveSampling, VectorKeysSampleEveryComponent) {
  // No interpolation is named here. At the midpoint linear and smooth agree, so the expected (2,
  // 3, 4) holds for either, while a constant curve would still give (1, 2, 3).
  const AnimationCurve curve = ReadCurve(R"({"property": "scale", "keys": [[0, [1, 2, 3]], [1, [3, 4, 5]]]})");
  EXPECT_EQ(curve.width(), 3);
  EXPECT_EQ(glm::vec3(curve.Sample(0.5f, false)), glm::vec3(2, 3, 4));
}

class AnimationCurveTest : public AnimationTest {
 protected:
  // An object with an animator and, below it, "Body" with children "Arm" and "Hat".
  engine::Animator* Rig(const std::string& controllerPath) {
    // Curve paths start below the animator's own object, so "Body/Arm" leaves out the name of that
    // object. The names given here must match the paths in the clips.
    engine::Animator* animator = Animated(controllerPath);
    body = SceneObject::Create("Body");
    body->transform().SetParent(&animator->transform(), false);
    arm = SceneObject::Create("Arm");
    arm->transform().SetParent(&body->transform(), false);
    hat = SceneObject::Create("Hat");
    hat->transform().SetParent(&body->transform(), false);
    return animator;
  }

  // Set by Rig and null until then. A second call to Rig builds a second tree and points these at
  // the new objects.
  SceneObject* body = nullptr;
  SceneObject* arm = nullptr;
  SceneObject* hat = nullptr;
};

TEST_F(AnimationCurveTest, CurvesMoveTurnScaleAndSwitchObjectsBelowTheAnimator) {
  Write("Animations/Wave.json", ClipJson(1, false, R"([
      {"path": "Body/Arm", "property": "position.x", "keys": [[0, 0], [1, 10]]},
      {"path": "Body/Arm", "property": "rotation.z", "keys": [[0, 0], [1, 90]]},
      {"path": "Body", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [2, 3, 4]]]},
      {"path": "Body/Hat", "property": "active", "keys": [[0, 1], [0.5, 0], [0.75, 1]]}])"));
  Write("Animations/Waver.json", ControllerJson("[]", R"([{"name": "Wave", "clip": "Animations/Wave.json"}])", "[]"));
  Rig("Animations/Waver.json");
  arm->transform().SetLocalPosition({0, 7, 0});
  // 15 frames are 0.25 s, a quarter of the clip: x is 2.5 of 10 and the turn 22.5 of 90 degrees.
  // The hat's next key comes at 0.5 s, so it is still on.
  RunFrames(15);
  EXPECT_NEAR(arm->transform().localPosition().x, 2.5f, 1e-4);
  EXPECT_FLOAT_EQ(arm->transform().localPosition().y, 7) << "components no curve names are left alone";
  EXPECT_NEAR(arm->transform().localEulerAngles().z, 22.5f, 1e-3);
  EXPECT_TRUE(hat->activeSelf());
  RunFrames(15);
  EXPECT_FALSE(hat->activeSelf());
  RunFrames(15);
  EXPECT_TRUE(hat->activeSelf()) << "an inactive object is still found and switched back on";
  RunFrames(15);
  // Frame 60 is the end of the clip, where y has gone from 1 to its last key, 3.
  EXPECT_NEAR(body->transform().localScale().y, 3, 1e-5);
  EXPECT_TRUE(log.empty()) << LogText();
}

TEST_F(AnimationCurveTest, HigherLayersMixOverTheBaseByTheirWeight) {
  // Both clips hold a single key per curve, so their values are the same on every frame and only
  // the layer weight decides the result.
  Write("Animations/Low.json", ClipJson(1, true, R"([
      {"path": "Body/Arm", "property": "position.x", "keys": [[0, 0]]},
      {"path": "Body/Hat", "property": "active", "keys": [[0, 1]]}])"));
  Write("Animations/High.json", ClipJson(1, true, R"([
      {"path": "Body/Arm", "property": "position.x", "keys": [[0, 10]]},
      {"path": "Body/Hat", "property": "active", "keys": [[0, 0]]},
      {"path": "Body/Arm", "property": "position.y", "keys": [[0, 8]]}])"));
  Write("Animations/Layers.json",
        ControllerJson(
            "[]", R"([{"name": "Low", "clip": "Animations/Low.json"}])", "[]",
            R"({"name": "Upper", "weight": 0, "states": [{"name": "High", "clip": "Animations/High.json"}]})"));
  engine::Animator* animator = Rig("Animations/Layers.json");
  // Only the upper layer has a curve for y. This 4 is what its first mix starts from.
  arm->transform().SetLocalPosition({0, 4, 0});
  struct Case {
    float weight;
    float x, y;
    bool hatActive;
  };
  // y: nothing beneath animates it, so the layer mixes with the value it has, frame after frame.
  const Case cases[] = {{0, 0, 4, true}, {0.25f, 2.5f, 5, true}, {0.6f, 6, 6.8f, false}, {1, 10, 8, false}};
  // One frame per case matters, because y builds on the frame before: 4 + (8 - 4) * 0.25 = 5, then
  // 5 + (8 - 5) * 0.6 = 6.8. The base layer writes x = 0 anew each frame, so x is simply 10 times
  // the weight. The hat mixes to 1 minus the weight: 0.75 still counts as on, 0.4 as off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    animator->SetLayerWeight(1, c.weight);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), c.weight);
    RunFrames(1);
    EXPECT_NEAR(arm->transform().localPosition().x, c.x, 1e-5);
    EXPECT_NEAR(arm->transform().localPosition().y, c.y, 1e-5);
    EXPECT_EQ(hat->activeSelf(), c.hatActive);
  }
  animator->SetLayerWeight(1, 7);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1) << "weights are clamped";
}

TEST_F(AnimationCurveTest, ATransitionBlendsFromOneStateToTheOther) {
  Write("Animations/Left.json", ClipJson(1, true, R"([{"path": "Body", "property": "position.x", "keys": [[0, 0]]}])"));
  Write("Animations/Right.json",
        ClipJson(1, true, R"([{"path": "Body", "property": "position.x", "keys": [[0, 10]]}])"));
  Write("Animations/Sway.json",
        ControllerJson(
            R"([{"name": "go", "type": "Trigger"}])",
            R"([{"name": "L", "clip": "Animations/Left.json"}, {"name": "R", "clip": "Animations/Right.json"}])",
            R"([{"from": "L", "to": "R", "duration": 0.5, "conditions": [{"parameter": "go", "mode": "If"}]}])"));
  engine::Animator* animator = Rig("Animations/Sway.json");
  RunFrames(1);
  animator->SetTrigger("go");
  // The frame that takes the trigger already counts towards the blend, so 15 frames are 0.25 s of
  // its 0.5 s and x is halfway from 0 to 10.
  RunFrames(15);
  EXPECT_NEAR(body->transform().localPosition().x, 5, 1e-3);
  RunFrames(15);
  EXPECT_NEAR(body->transform().localPosition().x, 10, 1e-5);
}

TEST_F(AnimationCurveTest, PropertiesOfOtherModulesDriveCurvesOnceRegistered) {
  // Static, so the lambdas reach it without a capture and it outlives the test body; the
  // registration is not withdrawn here.
  static std::map<const SceneObject*, glm::vec4> tints;
  engine::AnimatedProperty tint;
  tint.components = 4;
  tint.get = [](SceneObject& object) { return tints.count(&object) ? tints[&object] : glm::vec4(1); };
  tint.set = [](SceneObject& object, const glm::vec4& value) { tints[&object] = value; };
  Write("Animations/Tint.json", ClipJson(1, false, R"([
      {"path": "Body", "property": "AnimationTest.tint.a", "keys": [[0, 0], [1, 1]]}])"));
  Write("Animations/Tinter.json", ControllerJson("[]", R"([{"name": "Fade", "clip": "Animations/Tint.json"}])", "[]"));
  // Registered before Rig loads the clip that names the property. The ".a" in the clip picks one
  // component of the four.
  engine::AnimatedProperties::Register("AnimationTest.tint", tint);
  Rig("Animations/Tinter.json");
  RunFrames(30);
  EXPECT_EQ(tints[body], glm::vec4(1, 1, 1, 0.5f)) << "the other components keep their values";
}

TEST_F(AnimationCurveTest, ACurveOfAnUnknownPropertyIsReportedOnceAndTheOthersStillPlay) {
  Write("Animations/Odd.json", ClipJson(1, false, R"([
      {"path": "Body", "property": "glimmer", "keys": [[0, 0], [1, 1]]},
      {"path": "Body", "property": "position", "keys": [[0, 1], [1, 2]]},
      {"path": "Body", "property": "position.x", "keys": [[0, 0], [1, 4]]},
      {"path": "Missing/Child", "property": "position.x", "keys": [[0, 0]]}])"));
  Write("Animations/Oddity.json", ControllerJson("[]", R"([{"name": "A", "clip": "Animations/Odd.json"}])", "[]"));
  Rig("Animations/Oddity.json");
  // Two animators play the same clip. Faults in the clip itself are counted once for both, while a
  // missing object is a matter of each animator's own tree.
  Rig("Animations/Oddity.json");
  RunFrames(30);
  EXPECT_EQ(CountLog("Animations/Odd.json: fields.curves[0].property: no animated property is called \"glimmer\""), 1)
      << LogText();
  EXPECT_EQ(CountLog("Animations/Odd.json: fields.curves[1].property: \"position\" takes 3 value(s) per key, not 1"), 1)
      << LogText();
  EXPECT_EQ(CountLog("no object at \"Missing/Child\""), 2) << "once for each animator";
  // body is the one from the second Rig. The valid curve, listed after two rejected ones, has
  // reached 2 of 4 at 0.5 s.
  EXPECT_NEAR(body->transform().localPosition().x, 2, 1e-4);
}

}  // namespace
}  // namespace animation_test

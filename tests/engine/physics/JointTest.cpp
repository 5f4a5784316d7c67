// Hinge and fixed joints: motors, limits, breaking, holding bodies together, and staying attached
// while the body's colliders are rebuilt or the body leaves the world and comes back.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestWorld.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointBreakListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

// Writes down every joint break its object hears of.
class JointBreakRecorder final : public Component, public JointBreakListener {
  OSTRAK_OBJECT(JointBreakRecorder)

 public:
  std::vector<float> forces;
  void OnJointBreak(Joint& /*joint*/, float breakForce) override { forces.push_back(breakForce); }
};

OSTRAK_REGISTER(JointBreakRecorder, "PhysicsTest.JointBreakRecorder") { type.Base<Component>(); }

namespace {

constexpr float kStepsPerSecond = 50;  // the test world's 0.02 s steps

class JointTest : public PhysicsTestWorld {
 protected:
  // A 1 × 0.2 × 0.2 bar reaching from the origin along +x, its object placed at the origin so a
  // hinge at the object's anchor (0, 0, 0) turns it about one end.
  Rigidbody& Bar(const std::string& name, bool gravity = false) {
    SceneObject& object = Make(name);
    auto* body = object.AddComponent<Rigidbody>();
    body->SetUseGravity(gravity);
    body->SetAngularDrag(0);
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize({1, 0.2f, 0.2f});
    box->SetCenter({0.5f, 0, 0});
    return *body;
  }

  HingeJoint& Hinge(Rigidbody& body) {
    auto* hinge = body.sceneObject().AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    return *hinge;
  }

  static float TurnAboutZ(const Rigidbody& body) {
    const glm::vec3 along = body.rotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(along.y, along.x));
  }
};

TEST_F(JointTest, HingeMotorTurnsTheBodyAtTheTargetSpeedAboutTheAnchor) {
  struct Case {
    float targetVelocity;  // degrees per second
    float expectedSpeed;   // rad/s about z
    float anchorDrift;     // the constraint gives a little as the spin pulls the bar outwards
  };
  // A motor faster than the body's angular-velocity cap (7 rad/s by default) turns it at the cap.
  const Case cases[] = {{90, glm::radians(90.f), 5e-3f}, {-120, glm::radians(-120.f), 5e-3f}, {720, 7, 0.03f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetVelocity);
    Rigidbody& body = Bar("Wheel");
    HingeJoint& hinge = Hinge(body);
    hinge.SetUseMotor(true);
    hinge.SetMotorTargetVelocity(c.targetVelocity);
    hinge.SetMotorForce(50);
    Step(12);
    const float before = hinge.angle();
    Step(12);
    EXPECT_NEAR(body.angularVelocity().z, c.expectedSpeed, 0.02f);
    EXPECT_NEAR(glm::length(glm::vec2(body.angularVelocity())), 0, 1e-3f) << "only about the hinge axis";
    EXPECT_NEAR(glm::length(body.position()), 0, c.anchorDrift) << "the anchor stays where it was";
    EXPECT_NEAR(std::remainder(hinge.angle() - TurnAboutZ(body), 360.f), 0, 0.5f);
    EXPECT_NEAR(std::remainder(hinge.angle() - before - glm::degrees(c.expectedSpeed) * 12 / kStepsPerSecond, 360.f), 0,
                0.5f)
        << "twelve steps at that speed";
    DestroyImmediate(&body.sceneObject());
  }
}

TEST_F(JointTest, HingeMotorIsHeldByTheAngleLimits) {
  struct Case {
    float targetVelocity;
    float expectedAngle;
  };
  for (const Case c : {Case{180, 45}, Case{-180, -30}}) {
    SCOPED_TRACE(c.targetVelocity);
    Rigidbody& body = Bar("Flap");
    HingeJoint& hinge = Hinge(body);
    hinge.SetUseLimits(true);
    hinge.SetLimits(45, -30);  // the wrong way round on purpose
    hinge.SetUseMotor(true);
    hinge.SetMotorTargetVelocity(c.targetVelocity);
    hinge.SetMotorForce(5);
    Step(static_cast<int>(2 * kStepsPerSecond));
    EXPECT_NEAR(hinge.angle(), c.expectedAngle, 2);
    EXPECT_NEAR(TurnAboutZ(body), c.expectedAngle, 2);
    EXPECT_NEAR(body.angularVelocity().z, 0, 0.05f) << "resting against the limit";
    DestroyImmediate(&body.sceneObject());
  }
}

TEST_F(JointTest, JointBreaksWhenOverloadedLetsGoAndReportsOnce) {
  struct Case {
    float breakForce;
    bool breaks;
  };
  // A 1 kg bar hung from the world needs about 9.8 N to hold it.
  for (const Case c : {Case{3, true}, Case{200, false}}) {
    SCOPED_TRACE(c.breakForce);
    Rigidbody& body = Bar("Sign", true);
    auto* recorder = body.sceneObject().AddComponent<JointBreakRecorder>();
    auto* joint = body.sceneObject().AddComponent<FixedJoint>();
    joint->SetBreakForce(c.breakForce);
    Step(static_cast<int>(kStepsPerSecond));
    EXPECT_EQ(joint->isBroken(), c.breaks);
    if (c.breaks) {
      ASSERT_EQ(recorder->forces.size(), 1u);
      EXPECT_EQ(recorder->forces.front(), c.breakForce);
      EXPECT_LT(body.position().y, -4) << "a broken joint lets the body fall";
    } else {
      EXPECT_TRUE(recorder->forces.empty());
      EXPECT_NEAR(body.position().y, 0, 0.02f);
    }
    DestroyImmediate(&body.sceneObject());
  }
}

TEST_F(JointTest, JointEnabledAgainAfterBreakingHoldsAgain) {
  Rigidbody& body = Bar("Sign", true);
  auto* joint = body.sceneObject().AddComponent<FixedJoint>();
  joint->SetBreakForce(3);
  Step(5);
  ASSERT_TRUE(joint->isBroken());
  joint->SetBreakForce(1000);
  joint->SetEnabled(false);
  joint->SetEnabled(true);
  EXPECT_FALSE(joint->isBroken());
  const float heldAt = body.position().y;
  Step(25);
  EXPECT_NEAR(body.position().y, heldAt, 0.05f) << "held where it was when joined again";
}

TEST_F(JointTest, FixedJointHoldsTwoFallingBodiesTogether) {
  Rigidbody& first = Bar("First", true);
  first.transform().SetPosition({0, 10, 0});
  Rigidbody& second = Bar("Second", true);
  second.transform().SetPosition({1.5f, 10.5f, 0});
  second.SetMass(3);
  auto* joint = second.sceneObject().AddComponent<FixedJoint>();
  joint->SetConnectedBody(&first);
  // Push only one of them: the joint makes them move and turn as one.
  Step();
  first.AddForce({0, 0, 2}, ForceMode::Impulse);
  first.AddTorque({0, 0.3f, 0}, ForceMode::Impulse);
  Step(static_cast<int>(kStepsPerSecond));
  EXPECT_LT(first.position().y, 6) << "they fall";
  const glm::vec3 offset = glm::inverse(first.rotation()) * (second.position() - first.position());
  EXPECT_NEAR(offset.x, 1.5f, 0.01f);
  EXPECT_NEAR(offset.y, 0.5f, 0.01f);
  EXPECT_NEAR(offset.z, 0, 0.01f);
  const glm::quat relative = glm::inverse(first.rotation()) * second.rotation();
  EXPECT_NEAR(std::abs(relative.w), 1, 1e-3f) << "neither turns against the other";
  EXPECT_GT(std::abs(glm::eulerAngles(first.rotation()).y) + std::abs(first.position().z), 0.1f)
      << "the push really moved the pair";
}

TEST_F(JointTest, HingeFollowsItsBodyThroughColliderRebuildsAndReEnabling) {
  Rigidbody& body = Bar("Legs");
  HingeJoint& hinge = Hinge(body);
  hinge.SetUseMotor(true);
  hinge.SetMotorTargetVelocity(90);
  hinge.SetMotorForce(50);
  Step(10);
  // A new leg off to the side moves the centre of mass: the body's shape and frame are rebuilt.
  SceneObject& leg = Make("Leg");
  leg.transform().SetParent(&body.transform(), false);
  leg.transform().SetLocalPosition({0, 2, 0});
  leg.AddComponent<SphereCollider>()->SetRadius(0.5f);
  Step(10);
  EXPECT_NEAR(glm::length(body.position()), 0, 0.01f) << "still turning about the anchor";
  EXPECT_NEAR(body.angularVelocity().z, glm::radians(90.f), 0.05f);
  const float before = hinge.angle();
  EXPECT_NEAR(before, 36, 4) << "the angle counts on from the same rest pose";

  // Leaving the world and coming back gives the body a new Bullet body; the joint follows.
  body.SetEnabled(false);
  Step();
  EXPECT_EQ(hinge.angle(), 0) << "no body, no joint";
  body.SetEnabled(true);
  Step(10);
  EXPECT_NEAR(glm::length(body.position()), 0, 0.01f);
  EXPECT_GT(hinge.angle(), before);
}

TEST_F(JointTest, HingeComesFromSceneDataWithItsConnectedBody) {
  const Json nodes = Json::parse(R"([
    {"id": 1, "name": "Character", "position": [0, 5, 0], "components": [
      {"type": "Rigidbody", "id": 2, "fields": {"useGravity": false, "angularDrag": 0}},
      {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"id": 3, "name": "Hip", "position": [0, 4, 0], "components": [
      {"type": "Rigidbody", "fields": {"useGravity": false, "angularDrag": 0}},
      {"type": "BoxCollider", "fields": {"size": [2, 0.2, 0.2]}},
      {"type": "HingeJoint", "fields": {"connectedBody": 2, "anchor": [0, 0, 0], "axis": [0, 0, 1],
        "useMotor": true, "motorTargetVelocity": -90, "motorForce": 20, "breakForce": 1000}}]}
  ])");
  const auto roots = BuildObjects(*world.activeScene(), nodes, nullptr, "joint scene");
  ASSERT_EQ(roots.size(), 2u);
  auto* hinge = roots[1]->GetComponent<HingeJoint>();
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->connectedBody(), roots[0]->GetComponent<Rigidbody>());
  EXPECT_EQ(hinge->motorTargetVelocity(), -90);
  EXPECT_EQ(hinge->breakForce(), 1000);
  Step(25);
  // The motor turns the hip against the character; with no gravity they counter-rotate about z.
  const float hip = roots[1]->GetComponent<Rigidbody>()->angularVelocity().z;
  const float character = roots[0]->GetComponent<Rigidbody>()->angularVelocity().z;
  EXPECT_NEAR(hip - character, glm::radians(-90.f), 0.05f);
  EXPECT_LT(hip, 0);
  EXPECT_GT(character, 0);
  EXPECT_NEAR(glm::distance(roots[0]->transform().position(), roots[1]->transform().position()), 1, 0.02f);
}

}  // namespace
}  // namespace engine::physics

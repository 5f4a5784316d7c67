// 3D contact reports: order, layers, code-moved colliders, disabling and destroying, compounds.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using ::testing::ElementsAre;

// Drives small 3D scenes step by step and compares what listeners wrote down with the expected
// lists. Tests build objects with these helpers or with Make, attach a ContactRecorder to the side
// whose view matters, call Step, then read the events, either raw or through Condensed, which
// folds a run of stays into one. A recorder hears only what happens after it is added, so it goes
// on before the steps whose enter is wanted. Tests that loop over cases share one world between
// passes and destroy their objects at the end of each pass.
class ContactReportTest : public PhysicsTestWorld {
 protected:
  // A collider with no Rigidbody, so it is static. Centred on the origin and 1 high, it has its
  // top face at y = 0.5, and a unit box resting on it has its centre at y = 1.
  SceneObject& Ground(const std::string& layer = "Ground") {
    SceneObject& ground = Make("Ground", {0, 0, 0}, layer);
    ground.AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    return ground;
  }
  SceneObject& FallingBox(const glm::vec3& position, const std::string& layer = "Default") {
    SceneObject& box = Make("Box", position, layer);
    box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>();
    return box;
  }
  // Without a Rigidbody the zone is static, so a pair with it needs a body or a moved collider on
  // the other side. It reaches 1 unit from its centre along each axis.
  SceneObject& Zone(const glm::vec3& position, const std::string& layer = "Trigger") {
    SceneObject& zone = Make("Zone", position, layer);
    auto* box = zone.AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetTrigger(true);
    return zone;
  }
};

TEST_F(ContactReportTest, FallingBodyLandsWithOneEnterThenStaysThenExitsWhenLifted) {
  SceneObject& ground = Ground();
  auto* groundLog = ground.AddComponent<ContactRecorder>();
  SceneObject& box = FallingBox({0, 3, 0});
  auto* boxLog = box.AddComponent<ContactRecorder>();

  // 150 steps of 0.02 s are 3 s: the 2-unit fall takes well under one, and the rest is spent lying
  // there, which produces the stays.
  Step(150);
  EXPECT_NEAR(box.transform().position().y, 1.0f, 0.02f) << "rests on the ground's top face";
  // The lift is a jump, and the exit is only found by stepping afterwards. Two steps are far too
  // short for the box to fall back from y = 6 and enter again.
  box.GetComponent<Rigidbody>()->SetPosition({0, 6, 0});
  Step(2);

  EXPECT_THAT(Condensed(boxLog->events),
              ElementsAre("collision enter Ground", "collision stay Ground", "collision exit Ground"));
  EXPECT_THAT(Condensed(groundLog->events),
              ElementsAre("collision enter Box", "collision stay Box", "collision exit Box"));
  // The first recorded collision is the one of the enter, so it still carries the speed of the
  // approach.
  const Collision& landing = boxLog->collisions.front();
  ASSERT_GT(landing.contactCount(), 0);
  EXPECT_EQ(landing.collider, ground.GetComponent<BoxCollider>());
  // The ground has a collider but no Rigidbody, so only the collider can be named.
  EXPECT_EQ(landing.rigidbody, nullptr);
  EXPECT_GT(landing.GetContact(0).normal.y, 0.9f) << "points from the ground towards the box";
  EXPECT_LT(landing.relativeVelocity.y, 0) << "the box was coming down";
}

TEST_F(ContactReportTest, TriggersOnNamedLayersFollowTheMatrix) {
  // The ignored pair must work in both directions, while a layer listed under
  // layerCollidesOnlyWith meets nothing but the layers named there.
  ASSERT_TRUE(testing_support::Succeeded(PhysicsSettings::Load(Json::parse(R"({
    "ignoreLayerCollisions": [["Item", "Character"]],
    "layerCollidesOnlyWith": {"Ghost": ["Ground", "Wall"]}
  })"))));
  struct Case {
    const char* zoneLayer;
    const char* boxLayer;
    bool reports;
  };
  // The first two rows are one ignored pair with the roles swapped, and Item against Item shows
  // that only the pair is ignored, not the layer. Ghost does not list Character, so that row is
  // silent; it does list Wall, so the last row reports although Ghost is on the falling side.
  const Case cases[] = {
      {"Item", "Character", false},   {"Character", "Item", false},  {"Item", "Item", true},
      {"Trigger", "Character", true}, {"Ghost", "Character", false}, {"Wall", "Ghost", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zoneLayer) + " zone, " + c.boxLayer + " box");
    SceneObject& zone = Zone({0, 0, 0}, c.zoneLayer);
    auto* log = zone.AddComponent<ContactRecorder>();
    SceneObject& box = FallingBox({0, 3, 0}, c.boxLayer);
    // In 1.2 s the box falls about 7 units, from y = 3 to about -4. It has left the zone once its
    // centre is below -1.5.
    Step(60);
    const bool entered = std::count(log->events.begin(), log->events.end(), "trigger enter Box") == 1;
    const bool exited = std::count(log->events.begin(), log->events.end(), "trigger exit Box") == 1;
    EXPECT_EQ(entered, c.reports);
    EXPECT_EQ(exited, c.reports) << "the box falls through and out";
    // Stricter than the two counts: a filtered pair may not leave even a stay behind.
    EXPECT_EQ(log->events.empty(), !c.reports);
    DestroyImmediate(&zone);
    DestroyImmediate(&box);
  }
}

TEST_F(ContactReportTest, CollidersMovedByCodeRaiseTriggersWithStaticZones) {
  enum class Mover { BareCollider, KinematicBodyTransform, KinematicBodyMovePosition };
  for (Mover mover : {Mover::BareCollider, Mover::KinematicBodyTransform, Mover::KinematicBodyMovePosition}) {
    SCOPED_TRACE(static_cast<int>(mover));
    SceneObject& zone = Zone({5, 0, 0});
    auto* zoneLog = zone.AddComponent<ContactRecorder>();
    SceneObject& tip = Make("Tip", {0, 0, 0});
    tip.AddComponent<SphereCollider>()->SetRadius(0.25f);
    Rigidbody* body = nullptr;
    // A bare collider keeps body null. The loop below uses body only for
    // KinematicBodyMovePosition, where it has been set here.
    if (mover != Mover::BareCollider) {
      body = tip.AddComponent<Rigidbody>();
      body->SetKinematic(true);
    }
    auto* tipLog = tip.AddComponent<ContactRecorder>();
    // The tip goes from x = 0.5 to 10 in steps of 0.5. The zone spans x = 4 to 6 and the tip's
    // radius is 0.25, so they overlap from x = 4 (i = 8) to x = 6 (i = 12) and are apart at 6.5.
    // That leaves several steps for the stays.
    for (int i = 1; i <= 20; ++i) {
      const glm::vec3 next(0.5f * static_cast<float>(i), 0, 0);
      if (mover == Mover::KinematicBodyMovePosition)
        body->MovePosition(next);
      else
        tip.transform().SetPosition(next);
      Step();
    }
    EXPECT_THAT(Condensed(zoneLog->events), ElementsAre("trigger enter Tip", "trigger stay Tip", "trigger exit Tip"));
    EXPECT_THAT(Condensed(tipLog->events), ElementsAre("trigger enter Zone", "trigger stay Zone", "trigger exit Zone"));
    // Exact comparison works because multiples of 0.5 have no rounding error in a float.
    EXPECT_EQ(tip.transform().position(), glm::vec3(10, 0, 0));
    DestroyImmediate(&zone);
    DestroyImmediate(&tip);
  }
}

TEST_F(ContactReportTest, KinematicBodiesMovedByCodeCollideWithStaticsAndPushDynamicBodies) {
  // The wall hangs at y = 2.5 to 3.5, above the first run along y = 0, so its log stays empty
  // until the second run.
  SceneObject& wall = Make("Wall", {3, 3, 0}, "Wall");
  wall.AddComponent<BoxCollider>()->SetSize({1, 1, 4});
  auto* wallLog = wall.AddComponent<ContactRecorder>();
  SceneObject& crate = Make("Crate", {0, 0, 0});
  // There is no ground here, so without this the crate would drop out of the pusher's path.
  crate.AddComponent<Rigidbody>()->SetUseGravity(false);
  crate.AddComponent<BoxCollider>();
  SceneObject& pusher = Make("Pusher", {-1.2f, 0, 0});
  auto* body = pusher.AddComponent<Rigidbody>();
  body->SetKinematic(true);
  pusher.AddComponent<BoxCollider>();
  auto* pusherLog = pusher.AddComponent<ContactRecorder>();
  // The faces start 0.2 apart and meet at i = 4, when the pusher is at x = -1. It ends at x = 0.8,
  // which would put a crate still touching it at about x = 1.8.
  for (int i = 1; i <= 40; ++i) {
    body->MovePosition({-1.2f + 0.05f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_GT(crate.transform().position().x, 0.9f) << "pushed ahead of the pusher";
  // Only the first entry is checked, so the crate may slide ahead and be caught again without
  // failing the test.
  EXPECT_EQ(Condensed(pusherLog->events).front(), "collision enter Crate");
  // Now the pusher itself, moved by its transform, runs into the static wall.
  for (int i = 1; i <= 40; ++i) {
    // The pusher's right face reaches the wall's face at x = 2.5 when its centre is at 2.0 (i =
    // 24). It keeps going to 2.8, since a kinematic body follows its transform and is not stopped
    // by the wall.
    pusher.transform().SetPosition({0.8f + 0.05f * static_cast<float>(i), 3, 0});
    Step();
  }
  pusher.transform().SetPosition({0, 10, 0});
  Step();
  EXPECT_THAT(Condensed(wallLog->events),
              ElementsAre("collision enter Pusher", "collision stay Pusher", "collision exit Pusher"));
}

TEST_F(ContactReportTest, TwoCollidersThatNeverMoveSayNothingToEachOther) {
  SceneObject& zone = Zone({0, 0, 0});
  auto* log = zone.AddComponent<ContactRecorder>();
  // The rock overlaps the zone from the start, but neither has a Rigidbody and neither is moved,
  // unlike the bare collider that is moved by code in the test above.
  Make("Rock", {0.5f, 0, 0}).AddComponent<BoxCollider>();
  Step(5);
  EXPECT_TRUE(log->events.empty());
}

TEST_F(ContactReportTest, DisablingOrDestroyingAnObjectInATriggerSendsTheExitAtOnce) {
  enum class Ending { Deactivate, DisableCollider, Destroy, DestroyImmediately };
  for (Ending ending : {Ending::Deactivate, Ending::DisableCollider, Ending::Destroy, Ending::DestroyImmediately}) {
    SCOPED_TRACE(static_cast<int>(ending));
    SceneObject& zone = Zone({0, 0, 0});
    auto* log = zone.AddComponent<ContactRecorder>();
    SceneObject& visitor = Make("Visitor", {0, 0, 0});
    // Two of the endings destroy the visitor, after which the plain reference must not be used.
    // The Ref tests false by then, which is how the cleanup at the end of the loop knows.
    const Ref<SceneObject> visitorRef(&visitor);
    visitor.AddComponent<Rigidbody>()->SetUseGravity(false);
    visitor.AddComponent<SphereCollider>();
    // The first step gives the enter and the second the stay.
    Step(2);
    ASSERT_THAT(Condensed(log->events), ElementsAre("trigger enter Visitor", "trigger stay Visitor"));
    // Emptied so that the exit is the only entry expected from here on.
    log->Clear();
    switch (ending) {
      case Ending::Deactivate:
        visitor.SetActive(false);
        break;
      case Ending::DisableCollider:
        visitor.GetComponent<SphereCollider>()->SetEnabled(false);
        break;
      case Ending::Destroy:
        Destroy(&visitor);
        world.RunFrame(0);  // destruction happens at the end of the frame
        break;
      case Ending::DestroyImmediately:
        DestroyImmediate(&visitor);
        break;
    }
    // No Step has run since the switch, so the exit has to come from the ending itself and not
    // from the next physics step.
    EXPECT_THAT(log->events, ElementsAre("trigger exit Visitor"));
    Step(3);
    EXPECT_THAT(log->events, ElementsAre("trigger exit Visitor")) << "and nothing after it";
    DestroyImmediate(&zone);
    if (visitorRef) DestroyImmediate(visitorRef.get());
  }
}

TEST_F(ContactReportTest, CompoundBodyReportsWhichOfItsCollidersTouchedAndToWhom) {
  Ground();
  SceneObject& hip = Make("Hip", {0, 2.5f, 0});
  auto* body = hip.AddComponent<Rigidbody>();
  // The low box sits 1 unit to the side of the body's origin, so a body free to turn would tip
  // over and spoil the heights checked below.
  body->SetFreezeRotation(true);
  auto* hipLog = hip.AddComponent<ContactRecorder>();
  SceneObject& low = Make("Low", {0, 0, 0}, "Character");
  // The hip has a body but no collider; the body's shape comes from its two children. With the hip
  // at y the low box is centred at y - 1 and the high one at y + 0.5.
  low.transform().SetParent(&hip.transform(), false);
  low.transform().SetLocalPosition({-1, -1, 0});
  auto* lowCollider = low.AddComponent<BoxCollider>();
  auto* lowLog = low.AddComponent<ContactRecorder>();
  SceneObject& high = Make("High", {0, 0, 0}, "Character");
  high.transform().SetParent(&hip.transform(), false);
  high.transform().SetLocalPosition({1, 0.5f, 0});
  auto* highCollider = high.AddComponent<BoxCollider>();
  auto* highLog = high.AddComponent<ContactRecorder>();

  Step(120);
  ASSERT_FALSE(hipLog->collisions.empty());
  // The log on the body's object receives the contacts of its child colliders, and thisCollider
  // tells which child it was.
  for (const Collision& collision : hipLog->collisions)
    for (const ContactPoint& contact : collision.contacts) EXPECT_EQ(contact.thisCollider, lowCollider);
  EXPECT_EQ(Condensed(lowLog->events).front(), "collision enter Ground") << "the child's own object hears it too";
  // A child's contact is reported to that child and to the body's object, but not to its sibling.
  EXPECT_TRUE(highLog->events.empty());
  // The low box rests with its centre at y = 1, so the hip is at 2.
  EXPECT_NEAR(hip.transform().position().y, 2.0f, 0.03f);

  // The colliders change at run time: without the low one, the high one lands.
  lowCollider->SetEnabled(false);
  // Without this, collisions of the low box would still satisfy the check for a non-empty log.
  hipLog->Clear();
  Step(120);
  ASSERT_FALSE(hipLog->collisions.empty());
  const Collision& last = hipLog->collisions.back();
  ASSERT_GT(last.contactCount(), 0);
  // Half the count is a valid index for any count above zero: 4 contacts give 2, and 1 gives 0.
  EXPECT_EQ(last.GetContact(last.contactCount() / 2).thisCollider, highCollider);
  EXPECT_EQ(Condensed(highLog->events).front(), "collision enter Ground");
  // Now the high box is centred at y = 1, which puts the hip 0.5 below it.
  EXPECT_NEAR(hip.transform().position().y, 0.5f, 0.03f);
}

// Deactivates whatever enters its trigger.
class Bouncer final : public Component, public CollisionListener {
  OSTRAK_OBJECT(Bouncer)

 public:
  // Runs while the enter is being reported, so the pair ends inside its own callback.
  void OnTriggerEnter(Collider& other) override { other.sceneObject().SetActive(false); }
};

TEST_F(ContactReportTest, ACallbackThatDisablesTheOtherSideEndsThePairCleanly) {
  SceneObject& zone = Zone({0, 0, 0});
  zone.AddComponent<Bouncer>();
  auto* zoneLog = zone.AddComponent<ContactRecorder>();
  SceneObject& visitor = FallingBox({0, 3, 0});
  auto* visitorLog = visitor.AddComponent<ContactRecorder>();
  Step(60);
  EXPECT_FALSE(visitor.activeSelf());
  // The zone has two listeners for the same enter. Whatever the Bouncer does in its turn, the
  // recorder must still read enter before exit.
  EXPECT_THAT(zoneLog->events, ElementsAre("trigger enter Box", "trigger exit Box"));
  EXPECT_TRUE(visitorLog->events.empty()) << "it was put away before its turn, so it hears nothing";
}

TEST_F(ContactReportTest, ARestingPairReportsEveryStepWhileSomeoneListens) {
  SceneObject& ground = Ground();
  SceneObject& box = FallingBox({0, 1.5f, 0});
  Step(200);
  // A sleeping body is the hard case: the stays asked for below must come although nothing moves
  // any more.
  ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping()) << "came to rest heard by nobody";

  auto* log = box.AddComponent<ContactRecorder>();
  Step(5);
  // One stay per step and no enter, because the pair was already touching when the recorder was
  // added.
  EXPECT_EQ(log->events, std::vector<std::string>(5, "collision stay Ground"));
  for (const Collision& collision : log->collisions) {
    ASSERT_GT(collision.contactCount(), 0);
    EXPECT_GT(collision.GetContact(0).normal.y, 0.9f);
  }

  log->SetEnabled(false);
  Step(3);
  EXPECT_EQ(log->events.size(), 5u) << "a disabled listener hears nothing";
  log->SetEnabled(true);
  Step(2);
  // The 5 stays from before plus 2 new ones; the 3 steps spent disabled are not made up for.
  EXPECT_EQ(log->events.size(), 7u);

  auto* groundLog = ground.AddComponent<ContactRecorder>();
  Step(2);
  EXPECT_EQ(groundLog->events, std::vector<std::string>(2, "collision stay Box")) << "a listener on the other side too";
}

// Deactivates its target at its next collision stay.
class Remover final : public Component, public CollisionListener {
  OSTRAK_OBJECT(Remover)

 public:
  // Not owned. Null means there is nothing to do.
  SceneObject* target = nullptr;
  void OnCollisionStay(const Collision&) override {
    if (target) target->SetActive(false);
    // Cleared after the first stay, so one assignment removes one object.
    target = nullptr;
  }
};

TEST_F(ContactReportTest, PairsEndedByACallbackLeaveTheOtherPairsOfTheStepReported) {
  SceneObject& ground = Ground();
  auto* groundLog = ground.AddComponent<ContactRecorder>();
  // The boxes stand 3 apart and are 1 wide, so each touches the ground and none of its neighbours.
  SceneObject& left = Make("Left", {-3, 1.5f, 0});
  SceneObject& middle = Make("Middle", {0, 1.5f, 0});
  SceneObject& right = Make("Right", {3, 1.5f, 0});
  for (SceneObject* box : {&left, &middle, &right}) {
    box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
  }
  auto* rightLog = right.AddComponent<ContactRecorder>();
  auto* remover = left.AddComponent<Remover>();
  Step(60);
  groundLog->Clear();
  rightLog->Clear();

  remover->target = &middle;
  Step();
  EXPECT_FALSE(middle.activeSelf());
  // Left's stay sets off the Remover in the middle of the step's reports. Middle's exit then takes
  // the place of its stay, and Right, which comes later, is still reported once.
  EXPECT_THAT(groundLog->events, ElementsAre("collision stay Left", "collision exit Middle", "collision stay Right"));
  EXPECT_THAT(rightLog->events, ElementsAre("collision stay Ground"));
  Step();
  // The log was not cleared, so the first three entries belong to the step before. The new step
  // adds only Left and Right.
  EXPECT_THAT(groundLog->events, ElementsAre("collision stay Left", "collision exit Middle", "collision stay Right",
                                             "collision stay Left", "collision stay Right"));
}

}  // namespace

OSTRAK_REGISTER(Bouncer, "PhysicsTest.Bouncer") { type.Base<Component>(); }
OSTRAK_REGISTER(Remover, "PhysicsTest.Remover") { type.Base<Component>(); }

}  // namespace engine::physics

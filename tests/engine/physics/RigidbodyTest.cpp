// 3D body behaviour the levels depend on: force modes, caps, explosions, freezes, teleports,
// bodies and meshes made at run time, gravity.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestWorld.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using ::testing::Contains;

class RigidbodyTest : public PhysicsTestWorld {
 protected:
  // A body away from everything, without gravity.
  Rigidbody& FreeBody(float mass = 1, const glm::vec3& position = {0, 10, 0}) {
    SceneObject& object = Make("Free", position);
    auto* body = object.AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    // Without drag the spin keeps its value from step to step, so the tests can compare against
    // plain arithmetic.
    body->SetAngularDrag(0);
    // The sphere gives the body its shape and, with the mass, its inertia. Its default radius is
    // 0.5.
    object.AddComponent<SphereCollider>();
    return *body;
  }
};

// The tolerance holds for each axis separately, so a failure shows which one is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Force divides by mass and multiplies by the step: 10 / 2 · 0.02 = 0.1. Acceleration leaves the
// mass out: 10 · 0.02 = 0.2. Impulse divides by mass alone, giving 5, and VelocityChange adds the
// full 10.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDefined) {
  struct Case {
    ForceMode mode;
    float beforeStep;  // x velocity right after the call
    float afterStep;
  };
  // Mass 2, force 10 along x, one 0.02 s step.
  const Case cases[] = {
      {ForceMode::Force, 0, 0.1f},
      {ForceMode::Acceleration, 0, 0.2f},
      {ForceMode::Impulse, 5, 5},
      {ForceMode::VelocityChange, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody& body = FreeBody(2);
    Step();
    body.AddForce({10, 0, 0}, c.mode);
    // Force and Acceleration take effect during the next step, so the velocity is still 0 here.
    // The other two change it within the call.
    EXPECT_NEAR(body.velocity().x, c.beforeStep, 1e-5f);
    Step();
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
    // Each case puts its body at the same place. A body left behind would overlap the next one and
    // the contact would spoil its velocity.
    DestroyImmediate(&body.sceneObject());
  }
}

TEST_F(RigidbodyTest, TorqueModesChangeSpinThroughTheInertia) {
  Rigidbody& body = FreeBody(1);
  // Raised well above the values below so that the cap plays no part in the result.
  body.SetMaxAngularVelocity(100);
  Step();
  body.AddTorque({0, 0, 2}, ForceMode::VelocityChange);
  // Checked before a step, since VelocityChange acts on the spin at once.
  EXPECT_NEAR(body.angularVelocity().z, 2, 1e-5f);
  // A unit sphere of mass 1: I = 2/5 · m · r² = 0.1, so an acceleration of 3 rad/s² over a step
  // adds 0.06 and a torque of 1 N·m adds 1 / 0.1 · 0.02 = 0.2.
  body.AddTorque({0, 0, 3}, ForceMode::Acceleration);
  Step();
  EXPECT_NEAR(body.angularVelocity().z, 2.06f, 1e-4f);
  body.AddTorque({0, 0, 1}, ForceMode::Force);
  Step();
  EXPECT_NEAR(body.angularVelocity().z, 2.26f, 1e-3f);
}

TEST_F(RigidbodyTest, AngularSpeedStaysUnderTheCap) {
  Rigidbody& body = FreeBody();
  EXPECT_EQ(body.maxAngularVelocity(), 7) << "the project default";
  body.SetAngularVelocity({0, 0, 100});
  // The setter itself applies the cap, with no step needed, and shortens the spin from 100 to 7.
  EXPECT_NEAR(glm::length(body.angularVelocity()), 7, 1e-4f);
  Step();
  // The cap is on the length of the vector, not on each axis: this push alone is about 70.7 long.
  body.AddTorque({0, 50, 50}, ForceMode::VelocityChange);
  Step();
  EXPECT_LE(glm::length(body.angularVelocity()), 7 + 1e-4f);
  // The new cap is far below the current spin of about 7, and the torque would add 10 / 0.1 · 0.02
  // = 2 more. After one step both have to be cut to 0.05.
  body.SetMaxAngularVelocity(0.05f);
  body.AddTorque({0, 0, 10}, ForceMode::Force);
  Step();
  EXPECT_LE(glm::length(body.angularVelocity()), 0.05f + 1e-5f);
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffWithDistanceAndLifts) {
  // Power 900, radius 7, upward modifier 3: a body 3.5 away gets half the force for one step.
  Rigidbody& near = FreeBody(1, {3.5f, 0, 0});
  // At 7.5 the centre lies beyond the radius of 7, so this body gets no push at all.
  Rigidbody& far = FreeBody(1, {0, 0, 7.5f});
  Step();
  near.AddExplosionForce(900, {0, 0, 0}, 7, 3);
  far.AddExplosionForce(900, {0, 0, 0}, 7, 3);
  Step();
  // The modifier lowers the point the push comes from by 3, so the direction runs from (0, -3, 0)
  // to (3.5, 0, 0). The falloff still uses the real distance: 1 - 3.5 / 7 = 0.5, which gives a
  // speed of 900 · 0.5 · 0.02 = 9 at mass 1.
  const glm::vec3 direction = glm::normalize(glm::vec3(3.5f, 3, 0));
  ExpectNear(near.velocity(), direction * (900 * 0.5f * 0.02f), 1e-3f);
  ExpectNear(far.velocity(), glm::vec3(0));
}

TEST_F(RigidbodyTest, RelativeForceActsAlongTheBodysOwnAxes) {
  Rigidbody& body = FreeBody();
  // A quarter turn about z points the body's own x axis along the world's y, which is where the
  // push must show up.
  body.SetRotation(EulerToQuat({0, 0, 90}));
  Step();
  body.AddRelativeForce({1, 0, 0}, ForceMode::VelocityChange);
  ExpectNear(body.velocity(), {0, 1, 0});
}

TEST_F(RigidbodyTest, FrozenAxesNeitherMoveNorTurn) {
  Rigidbody& body = FreeBody();
  // Movement along x and y and turning about z stay free, so the test also sees that the free spin
  // survives.
  body.SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                      RigidbodyConstraints::FreezeRotationY);
  Step();
  body.AddForce({1, 1, 1}, ForceMode::VelocityChange);
  body.AddTorque({2, 2, 2}, ForceMode::VelocityChange);
  // Ten steps give a small leak into a frozen axis time to add up. The frozen values are compared
  // exactly.
  Step(10);
  EXPECT_EQ(body.velocity().z, 0);
  EXPECT_EQ(body.transform().position().z, 0);
  EXPECT_EQ(body.angularVelocity().x, 0);
  EXPECT_EQ(body.angularVelocity().y, 0);
  EXPECT_NEAR(body.angularVelocity().z, 2, 1e-4f);
  // This is the body's own z axis in the world. Turning about z leaves it in place, and a tilt
  // about x or y would move it.
  const glm::vec3 up = body.transform().rotation() * glm::vec3(0, 0, 1);
  ExpectNear(up, {0, 0, 1});
}

TEST_F(RigidbodyTest, TransformWrittenByCodeTeleportsAndKeepsVelocity) {
  Rigidbody& body = FreeBody();
  body.SetVelocity({1, 0, 0});
  Step();
  body.transform().SetPosition({-5, 2, 0});
  Step();
  // The step starts from the written position and adds 1 · 0.02 along x. The jump itself must not
  // be read as motion, or the velocity would come out far larger than 1.
  ExpectNear(body.transform().position(), {-5 + 0.02f, 2, 0});
  ExpectNear(body.velocity(), {1, 0, 0});
}

// The step keeps a collider's place within its body while nothing between them changed; each of
// these changes, made while the body is on the move, must still take the collider along.
TEST_F(RigidbodyTest, AColliderMovedWithinAMovingBodyIsFoundAtItsNewPlace) {
  struct Case {
    const char* change;
    glm::vec3 shapeStart;
    std::function<void(Transform& holder, Transform& shape, SphereCollider& collider)> apply;
  };
  // Each change puts the collider 3 to the side of the body. The first three move it there from 0,
  // while the scale case starts at 1.5 and doubles it: 1.5 · 2 = 3.
  const Case cases[] = {{"the shape's own place",
                         {0, 0, 0},
                         [](Transform&, Transform& shape, SphereCollider&) {
                           shape.SetLocalPosition({3, 0, 0});
                         }},
                        {"the collider's centre",
                         {0, 0, 0},
                         [](Transform&, Transform&, SphereCollider& collider) {
                           collider.SetCenter({3, 0, 0});
                         }},
                        {"a holder between body and shape",
                         {0, 0, 0},
                         [](Transform& holder, Transform&, SphereCollider&) {
                           holder.SetLocalPosition({3, 0, 0});
                         }},
                        {"the body's scale", {1.5f, 0, 0}, [](Transform& holder, Transform&, SphereCollider&) {
                           // The holder's parent is the moving body's own transform.
                           holder.parent()->SetLocalScale({2, 2, 2});
                         }}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    SceneObject& root = Make("Mover", {0, 20, 0});
    auto* body = root.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The body travels along z, so its motion doesn't disturb the offset along x that the test
    // checks.
    body->SetVelocity({0, 0, 5});
    SceneObject& holder = Make("Holder");
    holder.transform().SetParent(&root.transform(), false);
    SceneObject& shape = Make("Shape");
    shape.transform().SetParent(&holder.transform(), false);
    shape.transform().SetLocalPosition(test.shapeStart);
    auto* collider = shape.AddComponent<SphereCollider>();
    collider->SetRadius(0.25f);
    // Five steps at speed 5 carry the body 0.5, so it's well under way when the change is made.
    Step(5);
    test.apply(holder.transform(), shape.transform(), *collider);
    Step();
    // Read after the step, because the body has moved on and both queries are relative to where it
    // is now.
    const glm::vec3 at = root.transform().position();
    EXPECT_THAT(Physics::OverlapSphere(at + glm::vec3(3, 0, 0), 0.1f), Contains(collider));
    // The probe is centred on the body, where the first three cases had their collider before the
    // change, so a stale copy would be found here.
    EXPECT_THAT(Physics::OverlapSphere(at, 0.1f), ::testing::Not(Contains(collider)));
    // The next case builds its body at the same starting place, so this one has to be gone first.
    DestroyImmediate(&root);
    Step();
  }
}

// The collider has already been stepped as a static one when the body arrives, so adding the body
// has to turn it into a moving one.
TEST_F(RigidbodyTest, BodyAddedAtRunTimeTakesItsCollidersAlongAndFalls) {
  SceneObject& ground = Make("Ground", {0, 0, 0});
  ground.AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  SceneObject& block = Make("Block", {0, 3, 0});
  block.AddComponent<BoxCollider>();
  auto* log = block.AddComponent<ContactRecorder>();
  Step(10);
  EXPECT_EQ(block.transform().position().y, 3) << "a collider alone is static";

  auto* body = block.AddComponent<Rigidbody>();
  EXPECT_EQ(body->mass(), 1);
  EXPECT_TRUE(body->useGravity());
  // The fall from 3 to 1 takes about 0.64 s, or 32 steps, and the rest of the 100 let the block
  // settle. It rests at 0.5 + 0.5 = 1, half the ground plus half its own height.
  Step(100);
  EXPECT_NEAR(block.transform().position().y, 1, 0.02f);
  EXPECT_THAT(log->events, Contains("collision enter Ground"));
  EXPECT_LE(glm::length(body->velocity()), 0.1f) << "at rest";
}

TEST_F(RigidbodyTest, MeshCollidersBuiltAtRunTimeCollide) {
  // A triangle floor made in code, and a convex box of eight corners dropped on it.
  SceneObject& floor = Make("Floor", {0, 0, 0});
  auto* floorMesh = floor.AddComponent<MeshCollider>();
  // The collider goes through one step without a mesh, so SetMesh is tested on a component that is
  // already in the world.
  Step();
  TriangleMesh quad;
  quad.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their normals point up, towards the falling box.
  quad.indices = {0, 2, 1, 0, 3, 2};
  floorMesh->SetMesh(quad);

  SceneObject& rock = Make("Rock", {0, 2, 0});
  rock.AddComponent<Rigidbody>();
  auto* hull = rock.AddComponent<MeshCollider>();
  TriangleMesh corners;
  // The loops give the 2 · 2 · 2 = 8 corners of a unit cube. No indices are filled in, as the
  // convex shape is built from the points alone.
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) corners.vertices.push_back({x, y, z});
  hull->SetMesh(corners);
  hull->SetConvex(true);
  auto* log = rock.AddComponent<ContactRecorder>();
  // Three seconds are ample for the drop of 1.5 from the lower face to the floor. Resting on a
  // face puts the centre at 0.5.
  Step(150);
  EXPECT_THAT(log->events, Contains("collision enter Floor"));
  EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.05f) << "rests on a face";
}

TEST_F(RigidbodyTest, CapsuleShapeFollowsItsAxisHeightAndRadius) {
  SceneObject& rail = Make("Rail", {0, 0, 0});
  auto* capsule = rail.AddComponent<CapsuleCollider>();
  capsule->SetDirection(CapsuleCollider::Direction::X);
  capsule->SetRadius(0.25f);
  // The height includes the round ends, so 4 reaches from -2 to 2. If the ends came on top, the
  // reach would be 2.25 and the ray at 2.1 would hit.
  capsule->SetHeight(4);
  Step();
  EXPECT_TRUE(Physics::Raycast({1.9f, 5, 0}, {0, -1, 0}, 10)) << "reaches 2 along x";
  EXPECT_FALSE(Physics::Raycast({2.1f, 5, 0}, {0, -1, 0}, 10));
  capsule->SetHeight(2);
  // Half the height times a scale of 2 gives the old reach of 2 again. No step follows, so the
  // rays have to see both changes by themselves.
  rail.transform().SetLocalScale({2, 1, 1});
  EXPECT_TRUE(Physics::Raycast({1.9f, 5, 0}, {0, -1, 0}, 10)) << "the scale along the axis stretches it";
  const auto top = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->point.y, 0.25f, 1e-3f) << "but not its radius";
}

TEST_F(RigidbodyTest, RestingBodiesFallAsleepAndForcesWakeThem) {
  SceneObject& ground = Make("Ground", {0, 0, 0});
  ground.AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  SceneObject& block = Make("Block", {0, 1.2f, 0});
  auto* body = block.AddComponent<Rigidbody>();
  block.AddComponent<BoxCollider>();
  // The drop of 0.2 takes about 0.2 s, which is these ten steps, so the block has had no time at
  // rest yet.
  Step(10);
  EXPECT_FALSE(body->IsSleeping());
  Step(200);
  EXPECT_TRUE(body->IsSleeping());
  const glm::vec3 asleep = block.transform().position();
  Step(20);
  // Exact equality is meant: a sleeping body isn't moved by the step, not even slightly.
  EXPECT_EQ(block.transform().position(), asleep);
  body->AddForce({0, 0, 50});
  Step();
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_GT(block.transform().position().z, asleep.z);
}

// The block is moved once directly and once through its parent. In the second case its own
// transform isn't written, so the change has to be noticed from above.
TEST_F(RigidbodyTest, ASleepingBodyMovedByCodeWakesAndTheWorldFindsItThere) {
  enum class Mover { Itself, Parent };
  for (Mover mover : {Mover::Itself, Mover::Parent}) {
    SCOPED_TRACE(static_cast<int>(mover));
    SceneObject& ground = Make("Ground", {0, 0, 0});
    ground.AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    SceneObject& crate = Make("Crate", {0, 0, 0});
    SceneObject& block = Make("Block", {0, 1.2f, 0});
    block.transform().SetParent(&crate.transform());
    auto* body = block.AddComponent<Rigidbody>();
    auto* collider = block.AddComponent<BoxCollider>();
    // The same drop and the same 210 steps as in the test before, which is long enough for the
    // block to fall asleep.
    Step(210);
    ASSERT_TRUE(body->IsSleeping());

    // Asleep, the block sits at about y = 1, so moving the crate up by 3 brings it to about (3, 4,
    // 0), the same place as the direct move. The checks below serve both cases.
    if (mover == Mover::Itself)
      block.transform().SetPosition({3, 4, 0});
    else
      crate.transform().SetPosition({3, 3, 0});
    Step();
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_NEAR(block.transform().position().x, 3, 1e-5f) << "only the fall moves it";
    EXPECT_LT(block.transform().position().y, 4.0f);
    const auto atNewPlace = Physics::Raycast({3, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(atNewPlace);
    // The ground also lies under x = 3, so a hit alone proves little. The collider has to be the
    // block's.
    EXPECT_EQ(atNewPlace->collider, collider);
    const auto atOldPlace = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(atOldPlace);
    // A copy left at the old place would stop the ray at the block's top, about 1.5.
    EXPECT_NEAR(atOldPlace->point.y, 0.5f, 1e-3f) << "the ground, nothing left above it";
    // The second round needs a world without the first round's ground and block.
    DestroyImmediate(&crate);
    DestroyImmediate(&ground);
  }
}

TEST_F(RigidbodyTest, GlobalGravityCanBeSetAndRestored) {
  const glm::vec3 saved = Physics::gravity();
  Physics::SetGravity({0, -15, 0});
  SceneObject& object = Make("Drop", {0, 10, 0});
  auto* body = object.AddComponent<Rigidbody>();
  object.AddComponent<SphereCollider>();
  Step();
  // One step under the new gravity gives -15 · 0.02 = -0.3.
  EXPECT_NEAR(body->velocity().y, -0.3f, 1e-5f);
  Physics::SetGravity(saved);
  Step();
  // The restored gravity applies to the next step and leaves the speed already gained: -0.3 -
  // 0.1962 = -0.4962.
  EXPECT_NEAR(body->velocity().y, -0.3f - 9.81f * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace engine::physics

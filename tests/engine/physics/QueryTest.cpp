// 3D queries and the automatic-simulation switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using ::testing::ElementsAre;

class QueryTest : public PhysicsTestWorld {
 protected:
  // The box keeps its default size of one unit, so a ray from the origin along x meets it at x -
  // 0.5: a block at 2 is hit at 1.5.
  SceneObject& Block(const std::string& name, float x, const std::string& layer, bool trigger = false) {
    SceneObject& block = Make(name, {x, 0, 0}, layer);
    block.AddComponent<BoxCollider>()->SetTrigger(trigger);
    return block;
  }
  static std::string NameOfHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->sceneObject().name() : "none";
  }
};

// The faces lie at 1.5 for Near, 2.5 for Sensor, 3.5 for Middle and 5.5 for Far. With Item and
// Wall in the mask Near drops out. Sensor is then the nearest, unless triggers are ignored, which
// leaves Middle. UseGlobal gives the same answer as Collide because the fixture's reset leaves the
// global switch on.
TEST_F(QueryTest, RaycastReportsTheNearestColliderOnTheMaskedLayers) {
  Block("Near", 2, "Default");
  Block("Middle", 4, "Item");
  Block("Far", 6, "Wall");
  Block("Sensor", 3, "Item", true);
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;
    float distance;
  };
  const Case cases[] = {
      {Physics::kAllLayers, QueryTriggerInteraction::Ignore, "Near", 1.5f},
      {Layers::GetMask({"Item", "Wall"}), QueryTriggerInteraction::Ignore, "Middle", 3.5f},
      {Layers::GetMask({"Item", "Wall"}), QueryTriggerInteraction::Collide, "Sensor", 2.5f},
      {Layers::GetMask({"Item", "Wall"}), QueryTriggerInteraction::UseGlobal, "Sensor", 2.5f},
      {Layers::GetMask({"Wall"}), QueryTriggerInteraction::UseGlobal, "Far", 5.5f},
      {Layers::GetMask({"Ghost"}), QueryTriggerInteraction::UseGlobal, "none", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, c.mask, c.triggers);
    EXPECT_EQ(NameOfHit(hit), c.expected);
    // The row that expects "none" has no hit to measure.
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
      // The ray starts at the origin and runs along x, so the x of the hit point equals the
      // distance. The normal points back at the ray.
      EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
      EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
    }
  }
  // A length of 1.4 ends just before Near's face at 1.5.
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f)), "none") << "beyond the maximum distance";
  Physics::SetQueriesHitTriggers(false);
  // No trigger argument is passed, so the call follows the global switch: Sensor, nearer and on
  // the same layer, is now skipped.
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, Layers::GetMask({"Item"}))), "Middle");
}

// The ray starts at the centre of Caster. Both blocks share a layer, so the mask can't be what
// leaves Caster out.
TEST_F(QueryTest, RaycastLeavesOutTheColliderItStartsIn) {
  Block("Caster", 0, "Character");
  Block("Target", 3, "Character");
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10)), "Target");
}

TEST_F(QueryTest, RaycastSeesEachChildOfACompoundOnItsOwnLayer) {
  SceneObject& body = Make("Body", {5, 0, 0});
  // A kinematic body doesn't fall during the step below, so the distances stay exact.
  body.AddComponent<Rigidbody>()->SetKinematic(true);
  SceneObject& front = Make("Front", {0, 0, 0}, "Character");
  front.transform().SetParent(&body.transform(), false);
  front.transform().SetLocalPosition({-1, 0, 0});
  front.AddComponent<BoxCollider>();
  SceneObject& back = Make("Back", {0, 0, 0}, "Wall");
  back.transform().SetParent(&body.transform(), false);
  back.transform().SetLocalPosition({1, 0, 0});
  back.AddComponent<BoxCollider>();
  Step();

  // Front is nearer and belongs to the same body, so this passes if the mask is tested against
  // each child's layer and not the body's. Back's face is at 5 + 1 - 0.5 = 5.5.
  const auto wallOnly = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 20, Layers::GetMask({"Wall"}));
  EXPECT_EQ(NameOfHit(wallOnly), "Back");
  ASSERT_TRUE(wallOnly);
  // The hit names the child as its object but the parent's body as its rigidbody.
  EXPECT_EQ(wallOnly->rigidbody, body.GetComponent<Rigidbody>());
  EXPECT_NEAR(wallOnly->distance, 5.5f, 1e-3f);
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 20)), "Front");
}

TEST_F(QueryTest, QueriesSeeCollidersWhereCodeJustPutThem) {
  SceneObject& block = Block("Block", 2, "Default");
  // No step runs between this move and the rays, so the query itself has to take in the new
  // position. The second ray checks that the old place at x = 2 is empty.
  block.transform().SetPosition({0, 0, 8});
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20)), "Block");
  EXPECT_EQ(NameOfHit(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 20)), "none");
}

// Second and First lie equally far from the centre, on opposite sides, so distance can't decide
// their order. Their near faces at 2.5 are inside the radius of 3, while Outside begins at 8.5.
// OtherLayer is close enough but fails the mask.
TEST_F(QueryTest, OverlapSphereFindsCollidersWithinTheRadiusInEnableOrder) {
  Block("Second", 3, "Item");
  Block("First", -3, "Item");
  Block("Outside", 9, "Item");
  Block("OtherLayer", 2, "Wall");
  std::vector<std::string> names;
  for (Collider* collider : Physics::OverlapSphere({0, 0, 0}, 3, Layers::GetMask({"Item"})))
    names.push_back(collider->sceneObject().name());
  EXPECT_THAT(names, ElementsAre("Second", "First"));
}

TEST_F(QueryTest, SwitchingAutomaticSimulationOffFreezesTheWorld) {
  SceneObject& ground = Make("Ground", {0, 0, 0});
  ground.AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  // The ball's radius is 0.5, so its bottom at 0.45 is 0.05 below the ground's top at 0.5. A
  // contact is due as soon as a step runs.
  SceneObject& ball = Make("Ball", {0, 0.95f, 0});
  ball.AddComponent<Rigidbody>()->SetVelocity({0, -1, 0});
  ball.AddComponent<SphereCollider>();
  auto* log = ball.AddComponent<ContactRecorder>();

  Physics::SetAutoSimulation(false);
  // One second at a speed of 1 would carry the ball a whole unit, so the exact comparison shows
  // that nothing was simulated.
  Step(50);
  EXPECT_EQ(ball.transform().position(), glm::vec3(0, 0.95f, 0));
  EXPECT_TRUE(log->events.empty()) << "no contacts while off, though the ball overlaps the ground";

  Physics::Simulate(0.02f);
  EXPECT_THAT(log->events, ElementsAre("collision enter Ground")) << "a step by hand still runs";
  Physics::SetAutoSimulation(true);
  Step(30);
  // With the overlap pushed out, the ball rests at 0.5 + 0.5 = 1.
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine::physics

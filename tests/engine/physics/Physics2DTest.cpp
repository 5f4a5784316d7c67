// 2D physics: resting height, walkers, contacts, run-time edge lines, movers, layers, queries.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestWorld.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics2d {
namespace {

using physics::Condensed;
using physics::ContactRecorder;
using ::testing::Contains;
using ::testing::ElementsAre;

// Walks like the pin-pull characters: each physics step it moves its node by direction · speed ·
// dt, then reads the position; it records every height it sees. It moves in its parent's space:
// a move through world space would already change the height by rounding under a scaled parent.
class Walker final : public Component {
  OSTRAK_OBJECT(Walker)

 public:
  // In world units per second: 1 gives 0.02 per step.
  float speed = 1;
  float direction = 1;
  // World position at the end of the previous FixedUpdate, before that step's physics could push
  // the node back.
  glm::vec2 lastPosition{0};
  int turns = 0;
  std::vector<float> heights;

  // Without this the first comparison would be made against the world origin and could count a
  // turn that never happened.
  void Start() override { lastPosition = glm::vec2(transform().position()); }
  void FixedUpdate() override {
    Transform& node = transform();
    // The step is meant in world units but applied in the parent's space, so it is divided by the
    // parent's scale: under 0.9 a step of 0.02 becomes about 0.0222 locally. This needs a parent
    // that is not turned and whose x scale is not zero.
    const float parentScale = node.parent() ? node.parent()->lossyScale().x : 1;
    node.SetLocalPosition(node.localPosition() + glm::vec3(direction * speed * 0.02f / parentScale, 0, 0));
    const glm::vec2 now(transform().position());
    // The difference holds this step's own move plus any push-back since the last call. On open
    // ground that is 0.02; against a wall the push-back cancels the move and leaves about 0. The
    // limit is fixed, so a speed of 0.25 or less (0.005 per step) would count as blocked even on
    // open ground.
    if (glm::dot(now - lastPosition, glm::vec2(direction, 0)) <= 0.005f) {
      direction = -direction;
      ++turns;
    }
    heights.push_back(now.y);
    lastPosition = now;
  }
};

// Builds flat scenes in the same stepped test world as the 3D tests and checks heights, recorded
// contacts and query results. Floor and Character make the usual static box and upright body;
// other shapes are put together in the tests. Several checks compare floats exactly, because a
// resting or stopped body must not drift at all, while others allow a small tolerance. Loops over
// scenes destroy their objects at the end of each pass, so that no shape is left in the way of the
// next one.
class Physics2DTest : public physics::PhysicsTestWorld {
 protected:
  // Has no Rigidbody2D and so never moves by itself. With other names and layers it also serves as
  // wall, zone, obstacle and ray target.
  SceneObject& Floor(const glm::vec2& center, const glm::vec2& size, const std::string& name = "Ground",
                     const std::string& layer = "Ground") {
    SceneObject& floor = Make(name, glm::vec3(center, 0), layer);
    floor.AddComponent<BoxCollider2D>()->SetSize(size);
    return floor;
  }
  // Rotation is frozen so the box stays upright. It is 0.5 wide and 1 high, so unscaled it rests
  // with its centre 0.5 above the ground.
  SceneObject& Character(const glm::vec2& position, const std::string& layer = "Character") {
    SceneObject& character = Make("Character", glm::vec3(position, 0), layer);
    auto* body = character.AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    character.AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
    return character;
  }
};

TEST_F(Physics2DTest, ABodyRestingOnTheGroundKeepsExactlyTheSameHeight) {
  // Shapes, masses and free rotation that make Box2D's resting contact creep by a few micrometres.
  struct Case {
    const char* name;
    bool circle;
    float mass;
    bool freezeRotation;
    bool walking;
  };
  // The walking rows repeat the check while the transform is written before each step, which must
  // not disturb the height either.
  const Case cases[] = {
      {"box", false, 1, true, false},
      {"turning box", false, 0.37f, false, false},
      {"ball", true, 0.37f, false, false},
      {"walking box", false, 2.3f, true, true},
      {"walking ball", true, 0.37f, true, true},
      {"walking turning box", false, 0.37f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The top face is at y = -0.27, so the box comes to rest at about 0.38 and the ball at about
    // 0.23. Such values have no exact float form, which gives rounding a chance to show.
    SceneObject& ground = Floor({3.3f, -0.77f}, {40, 1});
    SceneObject& object = Make("Resting", {0.3f, 1.5f, 0});
    auto* body = object.AddComponent<Rigidbody2D>();
    body->SetMass(c.mass);
    body->SetFreezeRotation(c.freezeRotation);
    if (c.circle)
      object.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    else
      object.AddComponent<BoxCollider2D>()->SetSize({0.7f, 1.3f});
    Step(40);
    // Taken after 40 steps, when the body has landed; it is the reference for the 600 steps that
    // follow.
    const float rested = object.transform().position().y;
    for (int step = 0; step < 600; ++step) {
      // 600 steps of 0.02 carry the object from x = 0.3 to about 12.3, and the ground reaches to
      // 23.3, so it does not walk off.
      if (c.walking) object.transform().Translate({0.02f, 0, 0}, Space::World);
      Step();
      // Compared with ==, so a creep in the last bit fails, and ASSERT stops at the first step
      // that shows it.
      ASSERT_EQ(object.transform().position().y, rested) << "after step " << step;
    }
    DestroyImmediate(&object);
    DestroyImmediate(&ground);
  }
}

TEST_F(Physics2DTest, AWalkerSlidingUnderAParentKeepsItsHeightBitForBitThenFallsOffTheEdge) {
  // The ground spans x = -1 to 13 with its top at y = 0.5.
  Floor({6, 0}, {14, 1});
  SceneObject& parent = Make("Characters", {0.37f, -1.3f, 0});
  parent.transform().SetLocalScale({0.9f, 0.9f, 1});
  SceneObject& walker = Character({0, 0});
  walker.GetComponent<Rigidbody2D>()->SetMass(0.37f);
  walker.transform().SetParent(&parent.transform(), false);
  // In world space this is about (-0.86, 1.22). The scaled box is 0.9 high and rests with its
  // centre at about 0.95, so it first falls a short way, which the 60 steps allow for.
  walker.transform().SetLocalPosition({-1.37f, 2.8f, 0});
  Step(60);
  // Sliding as well as walking, so the world writes its x back while its height must not change.
  walker.GetComponent<BoxCollider2D>()->SetFriction(0.05f);
  walker.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  // Added only after the landing, so heights[0] is already the resting height.
  auto* walk = walker.AddComponent<Walker>();
  // Walking alone covers 12 units and ends near x = 11.1; the slide adds a little. Both stay short
  // of the edge at 13.
  Step(600);
  // One FixedUpdate per step. The check also keeps the loop and heights[0] from running on an
  // empty or short list.
  ASSERT_EQ(walk->heights.size(), 600u);
  for (size_t i = 1; i < walk->heights.size(); ++i)
    ASSERT_EQ(walk->heights[i], walk->heights[0]) << "step " << i << " of a walk along flat ground";
  EXPECT_EQ(walk->turns, 0);
  // Another 3 units of walking take it past x = 13.2, where its trailing edge leaves the ground.
  Step(150);
  EXPECT_LT(walker.transform().position().y, walk->heights[0] - 0.5f) << "past the end of the ground it falls";
}

TEST_F(Physics2DTest, AWalkerBlockedByAWallTurnsAroundWithinAFewSteps) {
  Floor({0, 0}, {20, 1});
  Floor({3, 2}, {1, 3}, "Wall", "Wall");
  SceneObject& walker = Character({0, 1.1f});
  Step(30);
  auto* walk = walker.AddComponent<Walker>();
  // It reaches the wall (x = 2.5 − 0.25) after about 112 steps at 0.02 per step.
  Step(125);
  // About a dozen steps are left after the wall is reached. Exactly one turn means it noticed the
  // wall and did not then flip back and forth.
  EXPECT_EQ(walk->turns, 1);
  // Touching the wall puts the centre at 2.25; the extra 0.01 is slack for the solver.
  EXPECT_LT(walker.transform().position().x, 2.26f) << "pushed back out of the wall";
  EXPECT_LT(walk->direction, 0);
}

TEST_F(Physics2DTest, CollisionsBeginOnceAndEndWhenTheBodyLeaves) {
  SceneObject& ground = Floor({0, 0}, {20, 1});
  auto* groundLog = ground.AddComponent<ContactRecorder>();
  SceneObject& ball = Make("Ball", {0, 2, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>();
  auto* ballLog = ball.AddComponent<ContactRecorder>();
  Step(100);
  ball.transform().SetPosition({0, 5, 0});
  Step(2);
  // The 2D log holds no stays, so it is compared without Condensed, and a second enter while the
  // ball rests would fail.
  EXPECT_THAT(ballLog->events, ElementsAre("collision2d enter Ground", "collision2d exit Ground"));
  EXPECT_THAT(groundLog->events, ElementsAre("collision2d enter Ball", "collision2d exit Ball"));
}

TEST_F(Physics2DTest, TriggersReportEnterAndExitAndTheDeadZoneDeactivation) {
  SceneObject& zone = Floor({0, 0}, {2, 2}, "DeadZone", "DeadZone");
  // As a trigger the zone reports the character but does not hold it, so it falls through and the
  // exit follows.
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto* zoneLog = zone.AddComponent<ContactRecorder>();
  SceneObject& faller = Character({0, 3});
  auto* fallerLog = faller.AddComponent<ContactRecorder>();
  Step(100);
  EXPECT_THAT(zoneLog->events, ElementsAre("trigger2d enter Character", "trigger2d exit Character"));
  EXPECT_THAT(fallerLog->events, ElementsAre("trigger2d enter DeadZone", "trigger2d exit DeadZone"));

  zoneLog->Clear();
  // Puts the faller back at the zone's centre, with a margin on all sides, so it is still inside
  // after the single step.
  faller.transform().SetPosition({0, 0, 0});
  Step();
  ASSERT_THAT(zoneLog->events, ElementsAre("trigger2d enter Character"));
  faller.SetActive(false);
  EXPECT_THAT(zoneLog->events, ElementsAre("trigger2d enter Character", "trigger2d exit Character"))
      << "deactivating removes its shapes at once";
}

TEST_F(Physics2DTest, AnEdgeLineDrawnAtRunTimeHoldsABodyWhicheverWayItWasDrawn) {
  // Both ends are higher than the middle, so the line is a shallow dish. Under the ball at x = 0.5
  // it is practically at y = 0, which gives the resting height of 0.25 for a radius of 0.25.
  const std::vector<glm::vec2> stroke{{-3, 0.2f}, {-1, 0}, {0.004f, 0.001f}, {1, 0}, {3, 0.3f}};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "drawn right to left" : "drawn left to right");
    SceneObject& line = Make("Line", {0, 0, 0}, "Brush");
    auto* edge = line.AddComponent<EdgeCollider2D>();
    std::vector<glm::vec2> points = stroke;
    // The order of the points decides which way the segments face; a line that was solid on one
    // side only would let the ball through in one of the two passes.
    if (reversed) std::reverse(points.begin(), points.end());
    edge->SetPoints(points);
    SceneObject& ball = Make("Ball", {0.5f, 2, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* log = ball.AddComponent<ContactRecorder>();
    Step(100);
    EXPECT_THAT(log->events, ElementsAre("collision2d enter Line"));
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f) << "on the line, not through it";
    DestroyImmediate(&ball);
    DestroyImmediate(&line);
  }
}

TEST_F(Physics2DTest, ABodyBelowTheLineIsHeldFromUnderneathToo) {
  SceneObject& line = Make("Line", {0, 0, 0}, "Brush");
  line.AddComponent<EdgeCollider2D>()->SetPoints({{-3, 0}, {3, 0}});
  SceneObject& ball = Make("Ball", {0, -1, 0});
  auto* body = ball.AddComponent<Rigidbody2D>();
  // Gravity turned upside down presses the ball against the line from below, so it rests one
  // radius under it.
  body->SetGravityScale(-1);
  ball.AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  Step(100);
  EXPECT_NEAR(ball.transform().position().y, -0.25f, 0.05f);
}

TEST_F(Physics2DTest, ColliderMovedByCodeReportsTriggerEnterAndExitWithStaticObstacles) {
  enum class Tip { Bare, Kinematic };
  for (Tip kind : {Tip::Bare, Tip::Kinematic}) {
    SCOPED_TRACE(kind == Tip::Bare ? "bare collider" : "kinematic body");
    SceneObject& obstacle = Floor({3, 0}, {1, 1}, "Obstacle", "Obstacle");
    auto* obstacleLog = obstacle.AddComponent<ContactRecorder>();
    SceneObject& tip = Make("Tip", {0, 0, 0});
    // The bare tip gets no body at all, so its pairs must come from the moved collider alone.
    if (kind == Tip::Kinematic) tip.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = tip.AddComponent<CircleCollider2D>();
    circle->SetRadius(0.1f);
    // The trigger is on the moving side and the obstacle is solid; one trigger in the pair is
    // enough for both objects to hear trigger events.
    circle->SetTrigger(true);
    auto* tipLog = tip.AddComponent<ContactRecorder>();
    // The obstacle spans x = 2.5 to 3.5 and the tip's radius is 0.1. At 0.2 per step the tip is
    // inside by x = 2.6 and clear again at 3.8, long before the run ends at 6.
    for (int i = 1; i <= 30; ++i) {
      tip.transform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
      Step();
    }
    EXPECT_THAT(tipLog->events, ElementsAre("trigger2d enter Obstacle", "trigger2d exit Obstacle"));
    EXPECT_THAT(obstacleLog->events, ElementsAre("trigger2d enter Tip", "trigger2d exit Tip"));
    DestroyImmediate(&tip);
    DestroyImmediate(&obstacle);
  }
}

TEST_F(Physics2DTest, KinematicMovePositionPushesAndEndsExactlyThere) {
  Floor({0, 0}, {20, 1});
  SceneObject& crate = Character({1, 1});
  SceneObject& pusher = Make("Pusher", {-1, 1.2f, 0});
  auto* body = pusher.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  pusher.AddComponent<BoxCollider2D>();
  Step(20);
  for (int i = 1; i <= 50; ++i) {
    body->MovePosition({-1 + 0.05f * static_cast<float>(i), 1.2f});
    Step();
  }
  // The last target is -1 + 0.05 · 50, which rounds to exactly 1.5 in float. The push must not
  // leave the kinematic body short of it.
  EXPECT_EQ(glm::vec2(pusher.transform().position()), glm::vec2(1.5f, 1.2f));
  EXPECT_GT(crate.transform().position().x, 1.9f) << "the crate was pushed ahead";
}

TEST_F(Physics2DTest, KinematicBodiesMoveByTheirOwnVelocityAndGravityIsTheLevels) {
  SceneObject& platform = Make("Platform", {0, 0, 3});
  auto* body = platform.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  platform.AddComponent<BoxCollider2D>();
  body->SetVelocity({1, 0});
  Step(10);
  // 10 steps of 0.02 s at 1 unit per second.
  EXPECT_NEAR(platform.transform().position().x, 0.2f, 1e-5f);
  EXPECT_EQ(platform.transform().position().z, 3) << "z is left alone";

  Physics2D::SetGravity({0, -5});
  SceneObject& drop = Character({5, 10});
  Step();
  // One step of the new gravity: -5 · 0.02 = -0.1.
  EXPECT_NEAR(drop.GetComponent<Rigidbody2D>()->velocity().y, -0.1f, 1e-5f);
}

TEST_F(Physics2DTest, ALayerChangedAtRunTimeFiltersAtTheNextStep) {
  ASSERT_TRUE(testing_support::Succeeded(
      physics::PhysicsSettings::Load(Json::parse(R"({"layerCollidesOnlyWith": {"Ghost": ["Wall"]}})"))));
  Floor({0, 0}, {20, 1});
  SceneObject& character = Character({0, 1.2f});
  auto* log = character.AddComponent<ContactRecorder>();
  Step(60);
  ASSERT_THAT(log->events, ElementsAre("collision2d enter Ground"));
  // Changed while the two are touching. Ghost collides only with Wall, so the contact with the
  // ground has to end, not just be refused the next time.
  character.SetLayer(Layer("Ghost"));
  Step(60);
  EXPECT_THAT(log->events, ElementsAre("collision2d enter Ground", "collision2d exit Ground"));
  EXPECT_LT(character.transform().position().y, -2) << "it falls through the ground";
}

TEST_F(Physics2DTest, SwitchingABodyToStaticStopsItWhereItIs) {
  SceneObject& character = Character({0, 10});
  Step(20);
  auto* body = character.GetComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Static);
  // The height is read one step after the switch and must then hold exactly, although the body was
  // falling at speed.
  Step();
  const float held = character.transform().position().y;
  Step(30);
  EXPECT_EQ(character.transform().position().y, held);
  EXPECT_EQ(body->velocity(), glm::vec2(0));
}

TEST_F(Physics2DTest, PolygonsOfAnyShapeCollide) {
  // An L-shaped floor, drawn clockwise, with the ball landing on its lower arm.
  SceneObject& floor = Make("Floor", {0, 0, 0});
  // The lower arm covers x = 1 to 4 with its top at y = 1, so the ball rests at 1.5. The shape has
  // to stay concave: a convex hull would slope from (1, 3) to (4, 1), stand at about 1.67 under
  // the ball and hold it higher.
  floor.AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}});
  SceneObject& ball = Make("Ball", {3, 3, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  Step(100);
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), floor.GetComponent<PolygonCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 2.5f}), nullptr) << "the notch of the L is empty";
}

TEST_F(Physics2DTest, RaycastsHonourMasksAndSkipTheirOwnCaster) {
  SceneObject& caster = Character({0, 0});
  caster.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Floor({3, 0}, {1, 1}, "Girl", "Item");
  Floor({6, 0}, {1, 1}, "Wall", "Wall");
  struct Case {
    std::initializer_list<std::string_view> layers;
    const char* expected;
    float distance;
  };
  // The near face of Girl is at x = 2.5 and that of Wall at 5.5. With only Wall in the mask the
  // ray must pass through Girl, and nothing is on Ghost.
  const Case cases[] = {
      {{"Wall", "Character", "Item"}, "Girl", 2.5f},
      {{"Wall"}, "Wall", 5.5f},
      {{"Ghost"}, "none", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The ray starts inside the caster's own box, whose layer is in the first mask, so a hit on it
    // would come back before Girl. No Step has run either, so the query has to see shapes that
    // were only just created.
    const auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, Layers::GetMask(c.layers));
    EXPECT_EQ(hit ? hit->sceneObject().name() : "none", c.expected);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 0.02f);
    }
  }
  // Girl is 2.5 away, beyond the maximum distance of 2.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2, Layers::GetMask({"Item"}))) << "out of reach";
}

TEST_F(Physics2DTest, PointerRaysFindShapesInTheirOwnPlane) {
  SceneObject& front = Floor({0, 0}, {2, 2}, "Front", "Default");
  // Floor places its box at z = 0; this brings it nearer to the ray's start, to a plane 9 units
  // from z = -10.
  front.transform().SetPosition({0, 0, -1});
  Floor({0, 0}, {4, 4}, "Back", "Default");
  const auto hit = Physics2D::GetRayIntersection({0.5f, 0.5f, -10}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->sceneObject().name(), "Front");
  EXPECT_NEAR(hit->distance, 9, 1e-4f);
  // At (1.5, 1.5) the ray misses Front, which reaches 1 from its centre, and goes on to Back,
  // which reaches 2.
  const auto outer = Physics2D::GetRayIntersection({1.5f, 1.5f, -10}, {0, 0, 1});
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->sceneObject().name(), "Back");
  EXPECT_FALSE(Physics2D::GetRayIntersection({9, 9, -10}, {0, 0, 1}));
}

TEST_F(Physics2DTest, SwitchingItsSimulationOffFreezesThe2DWorld) {
  SceneObject& character = Character({0, 5});
  Physics2D::SetAutoSimulation(false);
  Step(20);
  // Exactly the starting height: the same 20 steps make the character fall once the simulation is
  // on again.
  EXPECT_EQ(character.transform().position().y, 5);
  Physics2D::SetAutoSimulation(true);
  Step(20);
  EXPECT_LT(character.transform().position().y, 5);
}

}  // namespace

OSTRAK_REGISTER(Walker, "PhysicsTest.Walker") { type.Base<Component>(); }

}  // namespace engine::physics2d

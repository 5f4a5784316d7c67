// The rail pieces: a container laid head to tail by the box helper (straight pieces stretched,
// curves bent either way) and centred on its rail, the rail's slow turning, and the capsules of
// the shipped curve piece as its authoring operation lays them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "PullRulesFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/PullGame/BoxHelper.h"
#include "minigames/PullGame/CurveRailSegment.h"
#include "minigames/PullGame/Rail.h"
#include "minigames/PullGame/StraightRailSegment.h"

namespace {

using nlohmann::ordered_json;
using pull_testing::PullRulesLevel;

// Straight pieces take their length as paramValue, curves take 1 or -1 for the side they bend to.
// The cap closes both ends.
constexpr const char* kStraight = "Resources/Pull/Pieces/RailStraight.json";
constexpr const char* kCurve = "Resources/Pull/Pieces/RailCurve.json";
constexpr const char* kCap = "Resources/Pull/Pieces/RailCap.json";

// Left 2, a curve to the left, down 3, a mirrored curve, left 1.
ordered_json RailLevel() {
  // The order of the list is the order of laying: each piece starts where the one before it ended
  // and takes over its heading. A start angle of 90 points the first piece to the left.
  ordered_json segments = ordered_json::array();
  for (const auto& [piece, value] : std::vector<std::pair<const char*, float>>{
           {kStraight, 2}, {kCurve, 1}, {kStraight, 3}, {kCurve, -1}, {kStraight, 1}})
    segments.push_back({{"segment", piece}, {"paramValue", value}});
  return ordered_json::array(
      {{{"name", "Rail"},
        {"position", {1, 2, 0}},
        {"components",
         {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
          {{"type", "PullGame.Rail"}}}}},
       {{"name", "Builder"},
        {"components",
         {{{"type", "PullGame.BoxHelper"},
           {"fields",
            {{"startCap", kCap}, {"endCap", kCap}, {"rail", "Rail"}, {"startAngle", 90}, {"segments", segments}}}}}}}});
}

// Turns the x axis by the piece's rotation and measures where it points, from -180 to 180 degrees.
// Scale plays no part, so a mirrored curve gives its plain angle.
float ZAngle(const engine::Transform& piece) {
  const glm::vec3 right = piece.localRotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(right.y, right.x));
}

// Begin is not called: the pieces are already in place once the level is loaded.
TEST(PullBoxHelper, LaysThePiecesHeadToTailCentredOnTheRail) {
  PullRulesLevel level(RailLevel());
  auto* helper = level.Get<PullGame::BoxHelper>("Builder");
  engine::SceneObject* rail = level.Find("Rail");
  ASSERT_TRUE(helper && rail);
  const std::vector<engine::Transform*>& pieces = rail->transform().children();
  // Asserted because the loop below uses the child index in the table of seven. The children run
  // start cap, segments, end cap, while gameItems holds the segments without the caps.
  ASSERT_EQ(pieces.size(), 7u) << "two caps and five segments";
  EXPECT_EQ(helper->gameItems.size(), 5u);
  // The cursor ran (0,0) (-2,0) (-3,-1) (-3,-4) (-4,-5) (-5,-5); its box is centred on the rail.
  const struct Expected {
    // Each piece sits at the cursor point where it starts, less the middle of the box. The cursor
    // spans -5 to 0 on both axes, so the middle is (-2.5, -2.5), and the second curve, starting at
    // (-3, -4), lands at (-0.5, -1.5).
    glm::vec2 at;
    float angle;
    glm::vec3 scale;
  } expected[] = {{{2.5f, 2.5f}, -90, {0.4f, 0.4f, 0.4f}}, {{2.5f, 2.5f}, 90, {1, 2, 1}},
                  {{0.5f, 2.5f}, 90, {1, 1, 1}},           {{-0.5f, 1.5f}, 180, {1, 3, 1}},
                  {{-0.5f, -1.5f}, 180, {-1, 1, 1}},       {{-1.5f, -2.5f}, 90, {1, 1, 1}},
                  {{-2.5f, -2.5f}, 90, {0.4f, 0.4f, 0.4f}}};
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(pieces[i]->sceneObject().name() + " #" + std::to_string(i));
    const glm::vec3 local = pieces[i]->localPosition();
    EXPECT_NEAR(local.x, expected[i].at.x, 1e-4f);
    EXPECT_NEAR(local.y, expected[i].at.y, 1e-4f);
    // The remainder makes angles a full turn apart equal: a piece read as -180 where 180 is
    // expected differs by -360, which comes out as 0.
    EXPECT_NEAR(std::remainder(ZAngle(*pieces[i]) - expected[i].angle, 360.f), 0, 1e-3f);
    const glm::vec3 scale = pieces[i]->localScale();
    // A straight piece carries its length in the y scale, and a curve its bending side in the sign
    // of the x scale.
    EXPECT_NEAR(scale.x, expected[i].scale.x, 1e-5f);
    EXPECT_NEAR(scale.y, expected[i].scale.y, 1e-5f);
  }
  // The centre is the rail's own position, so the laying has not moved the rail.
  EXPECT_EQ(helper->centerPosition, glm::vec3(1, 2, 0));
}

TEST(PullBoxHelper, AStretchedStraightPieceKeepsTheRailsThicknessAndLength) {
  PullRulesLevel level(RailLevel());
  const std::vector<engine::Transform*>& pieces = level.Find("Rail")->transform().children();
  // The start cap is child 0 and the curves are 2 and 4, which leaves the straight pieces at 1, 3
  // and 5.
  for (const auto& [index, length] : {std::pair{1, 2.f}, std::pair{3, 3.f}, std::pair{5, 1.f}}) {
    SCOPED_TRACE(length);
    auto* piece = pieces[static_cast<size_t>(index)]->sceneObject().GetComponent<PullGame::StraightRailSegment>();
    ASSERT_NE(piece, nullptr);
    const auto* capsule = piece->capsule.get();
    ASSERT_NE(capsule, nullptr);
    // The height is in the piece's local space, which is stretched by the length, so the round
    // ends are divided by it beforehand. With a radius of 0.15 and a length of 3 the height is
    // 1.1, and stretched it is 3.3: the 3 units plus 0.15 at each end.
    EXPECT_NEAR(capsule->height(), 2 * piece->radius / length + 1, 1e-5f);
    // Scaled by the length, the capsule spans the piece plus a round end at each side.
    EXPECT_NEAR(capsule->height() * length, length + 2 * piece->radius, 1e-5f);
  }
}

// Reads the limit set on the physics body; the rail is not actually turned here.
TEST(PullRail, TurnsNoFasterThanItsCap) {
  PullRulesLevel level(RailLevel());
  auto* rail = level.Get<PullGame::Rail>("Rail");
  ASSERT_NE(rail, nullptr);
  ASSERT_TRUE(rail->body);
  EXPECT_FLOAT_EQ(rail->body->maxAngularVelocity(), PullGame::Rail::MAX_ROTATION_SPEED);
}

// The shipped curve piece carries the capsules its authoring operation lays along the arc.
TEST(PullCurveRailSegment, TheShippedCurveHoldsTheCollidersItsAuthoringLays) {
  // The authored curve has no template and thus no capsules until GenerateColliders is called on
  // it. The shipped one brings its own, which are compared as loaded.
  PullRulesLevel level(
      ordered_json::array({{{"name", "Shipped"}, {"template", kCurve}},
                           {{"name", "Authored"},
                            {"components",
                             {{{"type", "PullGame.CurveRailSegment"},
                               {"fields", {{"radius", 0.15}, {"curveAngle", 90}, {"curveRadius", 1}}}}}}}}));
  auto* authored = level.Get<PullGame::CurveRailSegment>("Authored");
  ASSERT_NE(authored, nullptr);
  authored->GenerateColliders();
  const std::vector<engine::Transform*>& made = authored->transform().children();
  const std::vector<engine::Transform*>& shipped = level.Find("Shipped")->transform().children();
  // A quarter circle of radius 1 is 1.57 long: four capsules of at most half a unit.
  ASSERT_EQ(made.size(), 4u);
  // Equal counts are required before one index is used on both lists.
  ASSERT_EQ(shipped.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i]->sceneObject().name(), "ColliderPivot");
    EXPECT_NEAR(glm::length(made[i]->localPosition() - shipped[i]->localPosition()), 0, 1e-4f);
    // A quaternion and its negative are the same rotation, so a dot product of -1 is as good a
    // match as 1.
    EXPECT_NEAR(std::fabs(glm::dot(made[i]->localRotation(), shipped[i]->localRotation())), 1, 1e-5f);
    engine::Transform* madeCollider = made[i]->Find("Collider");
    engine::Transform* shippedCollider = shipped[i]->Find("Collider");
    ASSERT_TRUE(madeCollider && shippedCollider);
    EXPECT_NEAR(glm::length(madeCollider->localPosition() - shippedCollider->localPosition()), 0, 1e-4f);
    const auto* madeCapsule = madeCollider->sceneObject().GetComponent<engine::physics::CapsuleCollider>();
    const auto* shippedCapsule = shippedCollider->sceneObject().GetComponent<engine::physics::CapsuleCollider>();
    ASSERT_TRUE(madeCapsule && shippedCapsule);
    EXPECT_NEAR(madeCapsule->height(), shippedCapsule->height(), 1e-4f);
    EXPECT_NEAR(madeCapsule->radius(), shippedCapsule->radius(), 1e-6f);
  }
  // Each capsule's middle lies on the chord, so the arc stays within the rail's thickness.
  const glm::vec3 centre(-1, 0, 0);
  for (engine::Transform* pivot : made) {
    const glm::vec3 middle = pivot->localPosition() + pivot->localRotation() * pivot->Find("Collider")->localPosition();
    // Four capsules share 90 degrees, 22.5 each, so a chord's middle is 11.25 degrees (90 / 8)
    // from its ends and cos(11.25°), about 0.981, from the centre. The gap to the arc is about
    // 0.019, small beside the radius of 0.15.
    EXPECT_NEAR(glm::length(middle - centre), std::cos(glm::radians(90.f / 8)), 1e-4f);
  }
}

}  // namespace

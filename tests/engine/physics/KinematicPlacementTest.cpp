// A kinematic body that starts away from the origin has not moved there: nothing it is jointed to
// or touches may be thrown by the jump from the origin to where it was placed.
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

class KinematicPlacementTest : public PhysicsTestWorld {};

TEST_F(KinematicPlacementTest, ABodyHingedToAKinematicOneStaysWhereItWasPlaced) {
  const struct Case {
    const char* name;
    bool anchorHasCollider;
  } cases[] = {{"anchor without colliders", false}, {"anchor with a collider", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 place(-2.6f, 2.2f, 0);
    SceneObject& anchor = Make(std::string("Anchor ") + c.name, place);
    auto* fixed = anchor.AddComponent<Rigidbody>();
    fixed->SetKinematic(true);
    if (c.anchorHasCollider) anchor.AddComponent<SphereCollider>()->SetRadius(0.1f);
    SceneObject& hanging = Make(std::string("Hanging ") + c.name, place);
    auto* body = hanging.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* hinge = anchor.AddComponent<HingeJoint>();
    hinge->SetConnectedBody(body);
    Step(10);
    EXPECT_NEAR(glm::distance(hanging.transform().position(), place), 0, 1e-3f);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace engine::physics

// Physics components authored in scene data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsTestWorld.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics {
namespace {

using SceneDataTest = PhysicsTestWorld;

// Authors four root objects as JSON, reads their fields back, then simulates so that the same
// values have to hold objects up. The 3D pair stands near x = 0 and the 2D pair at x = 20.
TEST_F(SceneDataTest, ComponentsAndTheirFieldsComeFromSceneFiles) {
  // The floor's indices wind so that both triangles face up: for 0, 2, 1 the edges (10, 0, 10) and
  // (10, 0, 0) have a cross product along +y.
  const Json nodes = Json::parse(R"([
    {"name": "Cup", "layer": "Ground", "components": [
      {"type": "MeshCollider", "fields": {"sharedMesh": {
        "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "indices": [0, 2, 1, 0, 3, 2]}}}]},
    {"name": "Candy", "position": [0, 2, 0], "components": [
      {"type": "Rigidbody", "fields": {"mass": 2, "angularDrag": 5, "constraints": 112, "maxAngularVelocity": 0.05}},
      {"type": "SphereCollider", "fields": {"radius": 0.25, "center": [0, 0.25, 0], "friction": 0.2}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.1, "height": 1, "direction": 0, "isTrigger": true}}]},
    {"name": "Line", "layer": "Brush", "position": [20, 0, 0], "components": [
      {"type": "EdgeCollider2D", "fields": {"points": [[-2, 0], [2, 0]]}}]},
    {"name": "Guy", "position": [20, 1, 0], "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": 0, "gravityScale": 2, "freezeRotation": true}},
      {"type": "CircleCollider2D", "fields": {"radius": 0.25}}]}
  ])");
  const auto roots = BuildObjects(*world.activeScene(), nodes, nullptr, "test scene");
  // Stops here on a wrong count, as the roots are indexed below in the order the JSON lists them.
  ASSERT_EQ(roots.size(), 4u);
  auto* candy = roots[1]->GetComponent<Rigidbody>();
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(candy->mass(), 2);
  EXPECT_EQ(candy->angularDrag(), 5);
  // Candy authors no field of this name: its constraints value is what has to make this true.
  EXPECT_TRUE(candy->freezeRotation());
  EXPECT_EQ(candy->maxAngularVelocity(), 0.05f);
  auto* sphere = roots[1]->GetComponent<SphereCollider>();
  EXPECT_EQ(sphere->radius(), 0.25f);
  EXPECT_EQ(sphere->center(), glm::vec3(0, 0.25f, 0));
  EXPECT_EQ(roots[1]->GetComponent<CapsuleCollider>()->direction(), CapsuleCollider::Direction::X);
  // Six indices, three to a triangle.
  EXPECT_EQ(roots[0]->GetComponent<MeshCollider>()->sharedMesh().triangleCount(), 2);
  auto* guy = roots[3]->GetComponent<physics2d::Rigidbody2D>();
  EXPECT_EQ(guy->gravityScale(), 2);

  Step(100);
  // The ball's centre is 0.25 above the object's origin and its radius is 0.25, so its lowest
  // point is the origin itself and it rests at y = 0. The capsule reaches 0.1 below the origin, so
  // if it were solid it would hold the candy at 0.1, outside the tolerance.
  EXPECT_NEAR(roots[1]->transform().position().y, 0, 0.02f) << "the candy's ball sits on the cup floor";
  // This circle has no centre offset, so the object rests one radius above the line at y = 0.
  EXPECT_NEAR(roots[3]->transform().position().y, 0.25f, 0.03f) << "the guy stands on the line";
}

}  // namespace
}  // namespace engine::physics

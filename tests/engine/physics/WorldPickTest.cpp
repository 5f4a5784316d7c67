// Pointer rays into both physics worlds.
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WorldPick.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace engine::physics {
namespace {

using WorldPickTest = PhysicsTestWorld;

TEST_F(WorldPickTest, TheNearerOfTheTwoWorldsWinsAndMasksApply) {
  SceneObject& surface = Make("Surface", {0, 0, 5}, "Default");
  auto* box = surface.AddComponent<BoxCollider>();
  // One unit deep around z = 5, so the face towards the camera is at z = 4.5.
  box->SetSize({10, 10, 1});
  box->SetTrigger(true);
  SceneObject& pin = Make("Pin", {1, 1, 2}, "Item");
  pin.AddComponent<physics2d::BoxCollider2D>();

  const glm::vec3 camera(1, 1, -10);
  // The ray along x = 1, y = 1 crosses both objects: the 2D pin at z = 2 comes before the 3D
  // surface at 4.5.
  auto pick = PickWorldObject(camera, {0, 0, 1});
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->sceneObject, &pin);
  EXPECT_NE(pick->collider2D, nullptr);
  EXPECT_EQ(pick->point, glm::vec3(1, 1, 2));
  // From z = -10 to the pin's plane at z = 2.
  EXPECT_NEAR(pick->distance, 12, 1e-4f);

  // Taking the pin's layer out of the mask lets the ray go on to the surface behind it.
  pick = PickWorldObject(camera, {0, 0, 1}, 100, ~Layers::GetMask({"Item"}));
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->sceneObject, &surface) << "a trigger surface takes the pointer";
  EXPECT_EQ(pick->collider, box);
  EXPECT_NEAR(pick->point.z, 4.5f, 1e-3f);

  // At x = 20 the ray passes well outside the surface, which ends at 5.
  EXPECT_FALSE(PickWorldObject({20, 20, -10}, {0, 0, 1}));
}

}  // namespace
}  // namespace engine::physics

/*
 * Checks a guard's cone of sight in two ways: CheckHit is asked about single points, and the fan
 * mesh built from the same settings is read vertex by vertex. Points are given as heading and
 * distance in the guard's frame and turned into world space, so a mix-up of the two frames would
 * show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/FieldOfView.h"

namespace {

// A point at the given heading (degrees, clockwise from the guard's forward) and distance.
glm::vec3 At(const engine::Transform& guard, float degrees, float distance) {
  // Forward is +z, so sine goes to x and cosine to z: heading 90 at distance 2 is (2, 0, 0) in the
  // guard's frame.
  const float radians = degrees * engine::Mathf::kDeg2Rad;
  return guard.TransformPoint(glm::vec3(std::sin(radians), 0, std::cos(radians)) * distance);
}

class FieldOfViewTest : public ::testing::Test {
 protected:
  FieldOfViewTest() {
    // Turned and moved, so the test sees that sight works in the guard's own frame.
    guard.transform().SetPosition({3, 0, -2});
    guard.transform().SetLocalEulerAngles({0, 120, 0});
    fov = guard.AddComponent<FieldOfView>();
  }

  engine::World world;
  engine::SceneObject& guard = *engine::SceneObject::Create("Guard");
  FieldOfView* fov = nullptr;
};

TEST_F(FieldOfViewTest, APointIsInSightWithinHalfTheOpeningOnEitherSide) {
  // An opening of 90 leaves 45 degrees on either side, so 44 is seen and 46 is not. The radius of
  // 5 does not limit sight: the point 50 ahead is still seen.
  fov->SetupFOV(5, 90);
  struct Case {
    float heading, distance;
    bool seen;
  } cases[] = {
      {0, 1, true},   {44, 1, true},   {-44, 1, true},  {46, 1, false}, {-46, 1, false},
      {90, 1, false}, {180, 1, false}, {135, 1, false}, {0, 50, true},  {-170, 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fov->CheckHit(At(guard.transform(), c.heading, c.distance)), c.seen)
        << "heading " << c.heading << " at " << c.distance;
}

TEST_F(FieldOfViewTest, HeightDoesNotHideAPointAhead) {
  fov->SetupFOV(1, 60);
  EXPECT_TRUE(fov->CheckHit(At(guard.transform(), 10, 1) + glm::vec3(0, 5, 0)));
}

TEST_F(FieldOfViewTest, TheFanMeshShowsTheConeAndCanBeClearedAgain) {
  auto* holder = guard.AddComponent<engine::MeshFilter>();
  fov->meshFilter = holder;
  fov->SetupFOV(2, 90);
  // Four slices need five rim points plus the centre, six vertices in all, spaced 90 / 4 = 22.5
  // degrees apart from -45 to 45.
  fov->count = 4;
  fov->UpdateMesh();
  ASSERT_TRUE(fov->mesh);
  EXPECT_EQ(holder->sharedMesh(), fov->mesh);
  const auto& vertices = fov->mesh->vertices();
  ASSERT_EQ(vertices.size(), 6u);
  EXPECT_EQ(vertices[0], glm::vec3(0));
  for (int i = 1; i <= 5; ++i) {
    const float expected = -45.f + 22.5f * static_cast<float>(i - 1);
    EXPECT_NEAR(std::atan2(vertices[i].x, vertices[i].z) * engine::Mathf::kRad2Deg, expected, 1e-3f);
    EXPECT_NEAR(glm::length(vertices[i]), 2, 1e-5f);
  }
  EXPECT_EQ(fov->mesh->GetTriangles(), (std::vector<uint32_t>{1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0}));
  // The mesh's edge rays lie on the border of what CheckHit sees.
  EXPECT_TRUE(fov->CheckHit(guard.transform().TransformPoint(vertices[2])));
  // Vertex 1 lies on the -45 degree edge; the small shift in x takes it to about -45.2, just
  // outside.
  EXPECT_FALSE(fov->CheckHit(guard.transform().TransformPoint(vertices[1] * 1.01f + glm::vec3(-0.01f, 0, 0))));

  fov->ClearMesh();
  EXPECT_FALSE(fov->mesh);
  EXPECT_FALSE(holder->sharedMesh());
}

}  // namespace

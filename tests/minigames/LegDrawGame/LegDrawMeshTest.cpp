// The leg tube built along a stroke: its size, its three faces per segment with their fixed
// normals, and the joints two segments share.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "minigames/LegDrawGame/MeshGenerator.h"

namespace {

using LegDrawGame::MeshGenerator;

TEST(LegDrawMesh, EverySegmentGetsThreeFacesOfTwelveVertices) {
  const struct Case {
    const char* name;
    std::vector<glm::vec3> points;
  } cases[] = {
      {"one segment", {{0, 0, 0}, {2, 0, 0}}},
      {"a bend", {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}},
      {"a loop", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.1f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Mesh mesh;
    MeshGenerator::Generate3DLine(c.points, mesh, 0.2f);
    const size_t n = c.points.size();
    ASSERT_EQ(mesh.vertices().size(), 12 * n);
    const std::vector<uint32_t>& triangles = mesh.GetTriangles();
    ASSERT_EQ(triangles.size(), 24 * n + 6);
    EXPECT_TRUE(mesh.IsValid());
    const uint32_t faces[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    for (size_t segment = 0; segment + 1 < n; ++segment) {
      for (size_t k = 0; k < 18; ++k) EXPECT_EQ(triangles[24 * segment + k], faces[k] + 12 * segment);
      for (size_t k = 18; k < 24; ++k) EXPECT_EQ(triangles[24 * segment + k], 0u) << "an empty triangle";
      for (size_t k = 0; k < 12; ++k) {
        const glm::vec3 expected = k < 4 ? glm::vec3(0, 1, 0) : k < 8 ? glm::vec3(0, 0, -1) : glm::vec3(0, -1, 0);
        EXPECT_EQ(mesh.normals()[12 * segment + k], expected) << segment << " " << k;
      }
    }
    // The end of each segment is the start of the next, so the tube bends without a gap.
    for (size_t segment = 0; segment + 2 < n; ++segment) {
      const std::vector<glm::vec3>& v = mesh.vertices();
      EXPECT_EQ(v[12 * segment + 1], v[12 * (segment + 1) + 0]);
      EXPECT_EQ(v[12 * segment + 2], v[12 * (segment + 1) + 3]);
      EXPECT_EQ(v[12 * segment + 6], v[12 * (segment + 1) + 7]);
      EXPECT_EQ(v[12 * segment + 10], v[12 * (segment + 1) + 11]);
    }
  }
}

TEST(LegDrawMesh, AStraightTubeIsASquareAroundTheStrokeOpenTowardsPlusZ) {
  engine::Mesh mesh;
  MeshGenerator::Generate3DLine({{0, 0, 0}, {2, 0, 0}}, mesh, 0.2f);
  const float half = 0.1f * std::sqrt(0.5f);
  const std::vector<glm::vec3>& v = mesh.vertices();
  // Top face at +y from z = +half to -half, the face towards the camera at z = -half, the bottom at -y.
  EXPECT_NEAR(v[0].y, half, 1e-6f);
  EXPECT_NEAR(v[0].z, half, 1e-6f);
  EXPECT_NEAR(v[3].z, -half, 1e-6f);
  EXPECT_NEAR(v[1].x, 2, 1e-6f);
  for (int k = 4; k < 8; ++k) EXPECT_NEAR(v[k].z, -half, 1e-6f) << k;
  for (int k = 8; k < 12; ++k) EXPECT_NEAR(std::fabs(v[k].y), half, 1e-6f) << k;
  EXPECT_NEAR(v[9].y, -half, 1e-6f);
  EXPECT_NEAR(mesh.bounds().size().x, 2, 1e-6f);
}

TEST(LegDrawMesh, RebuildingReplacesTheWholeTube) {
  engine::Mesh mesh;
  MeshGenerator::Generate3DLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, mesh, 0.2f);
  MeshGenerator::Generate3DLine({{0, 0, 0}, {0, -1, 0}}, mesh, 0.2f);
  EXPECT_EQ(mesh.vertices().size(), 24u);
  EXPECT_EQ(mesh.GetTriangles().size(), 54u);
  EXPECT_NEAR(mesh.bounds().size().y, 1, 1e-6f);
}

}  // namespace

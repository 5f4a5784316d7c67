// Meshes: primitives face outwards with the documented sizes, run-time meshes recompute normals
// and bounds, mesh assets load, and line renderers bake into meshes in their own space.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// The size is the full extent along x, y and z, not half of it; a flat shape has 0 on its thin
// axis.
struct PrimitiveCase {
  PrimitiveType type;
  glm::vec3 size;
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

// Runs once for each entry in the list below, comparing the bounds with the expected size and then
// the winding of each triangle with its normals.
TEST_P(Primitive, FacesOutwardsAtItsSize) {
  const Mesh& mesh = *Primitives::Get(GetParam().type);
  ASSERT_TRUE(mesh.IsValid());
  const glm::vec3 size = mesh.bounds().size();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], GetParam().size[axis], 1e-3f);
  // Every triangle's front (clockwise) side points the way its vertices' normals do.
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& t = mesh.GetTriangles(0);
  int degenerate = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges points out of the clockwise side. For (0,0,0), (0,1,0),
    // (1,1,0) the edges are (0,1,0) and (1,1,0), giving (0,0,-1), towards a viewer at negative z.
    const glm::vec3 front = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The length is twice the triangle's area. A collapsed triangle has no direction, and its dot
    // product of about zero would fail the strict test below.
    if (glm::length(front) < 1e-7f) {
      ++degenerate;
      continue;
    }
    // On a round shape the corner normals differ from the flat face, so their sum is compared by
    // sign only.
    EXPECT_GT(glm::dot(front, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
  }
  // Caps the skipped triangles at a tenth, so that a broken mesh cannot pass by being skipped: 12
  // triangles allow one, 2 triangles allow none.
  EXPECT_LE(degenerate * 10, static_cast<int>(t.size() / 3));  // only slivers at the poles
}

INSTANTIATE_TEST_SUITE_P(Shapes, Primitive,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(Primitive, QuadFacesACameraLookingAlongZ) {
  const Mesh& quad = *Primitives::Get(PrimitiveType::Quad);
  for (const glm::vec3& n : quad.normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1));
  EXPECT_EQ(quad.uv()[0], glm::vec2(0, 0));
  // Vertex 0 is the lower left corner and carries texture coordinate (0, 0), so pictures appear
  // upright and unmirrored to that camera.
  EXPECT_EQ(quad.vertices()[0], glm::vec3(-0.5f, -0.5f, 0));
}

TEST(RunTimeMesh, NormalsAndBoundsFollowTheVertices) {
  Mesh mesh;
  // A square in the x-y plane wound clockwise as seen from -z.
  mesh.SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
  // Both triangles share the diagonal from corner 0 to corner 2. Each has the cross product (0, 0,
  // -4), so the exact comparison with (0, 0, -1) holds without a tolerance.
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.RecalculateNormals();
  for (const glm::vec3& n : mesh.normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1));
  EXPECT_EQ(mesh.bounds().center, glm::vec3(1, 1, 0));
  const uint64_t version = mesh.version();
  // Only the last corner leaves the plane, so the new maximum of z is 1. No call asks for new
  // bounds: setting vertices has to refresh them and raise the version.
  mesh.SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 1}});
  EXPECT_GT(mesh.version(), version);
  EXPECT_EQ(mesh.bounds().max(), glm::vec3(4, 4, 1));
  // Index 9 is out of range for four vertices. The mesh accepts the list and reports the problem
  // through IsValid, so callers have to ask before using it.
  mesh.SetTriangles({0, 1, 9});
  EXPECT_FALSE(mesh.IsValid());
}

TEST(RunTimeMesh, MeshAssetsLoadWithSubMeshes) {
  testing_support::TempFolder folder;
  folder.Write("Fan.json", R"({"type": "Mesh", "fields": {"vertices": [[0,0,0],[0,1,0],[1,1,0],[1,0,0]],
      "uv": [[0,0],[0,1],[1,1],[1,0]], "subMeshes": [[0, 1, 2], [0, 2, 3]]}})");
  Assets::SetRoot(folder.path());
  auto mesh = Assets::Load<Mesh>("Fan.json");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  // Sub-mesh indices count from the start of the shared vertex list, not from the sub-mesh's own
  // first vertex.
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<uint32_t>{0, 2, 3}));
  EXPECT_EQ(mesh->AllTriangles().size(), 6u);
  EXPECT_EQ(mesh->bounds().size(), glm::vec3(1, 1, 0));
  // The cache outlives the test and there is no fixture here to clear it.
  Assets::ClearCache();
}

TEST(LineBaking, BakedRibbonLiesInTheLinesOwnSpace) {
  World world;
  SceneObject& ring = *SceneObject::Create("Ring");
  // The offset of 10 tells the two spaces apart: it must be absent from the first bake and present
  // in the second.
  ring.transform().SetPosition({10, 0, 0});
  auto* line = ring.AddComponent<LineRenderer>();
  line->SetUseWorldSpace(false);
  line->SetAlignment(LineAlignment::TransformZ);
  line->SetWidth(0.5f, 0.5f);
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  line->SetTextureMode(LineTextureMode::Tile);
  Mesh baked;
  line->BakeMesh(baked, nullptr, true);
  ASSERT_GT(baked.vertexCount(), 0);
  for (const glm::vec3& v : baked.vertices()) {
    // The points span x from 0 to 2 and half the width adds 0.25, so the limits leave 0.05 to
    // spare.
    EXPECT_GE(v.x, -0.3f);
    EXPECT_LE(v.x, 2.3f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
  }
  // Tiled texture coordinates count world units along the line (dashes need them).
  float longest = 0;
  for (const glm::vec2& uv : baked.uv()) longest = std::max(longest, uv.x);
  // The two legs are 2 units each, so the coordinate ends at 4; stretched over the line it would
  // end at 1.
  EXPECT_NEAR(longest, 4, 1e-4f);
  Mesh inWorld;
  line->BakeMesh(inWorld, nullptr, false);
  EXPECT_NEAR(inWorld.bounds().center.x, baked.bounds().center.x + 10, 1e-4f);
  // The ribbon faces -z (towards a camera looking along +z) and keeps its width through the corner.
  for (const glm::vec3& n : baked.normals()) EXPECT_NEAR(n.z, -1, 1e-5f);
  // The first leg reaches 0.25 below y = 0 and the ribbon ends flush at y = 2, which makes 2.25.
  EXPECT_NEAR(baked.bounds().size().y, 2.25f, 1e-3f);
}

TEST(LineBaking, FewerThanTwoPointsMakeNoRibbon) {
  World world;
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  // Two points at the same spot have no direction between them, so they count as one.
  line->SetPositions({{1, 1, 1}, {1, 1, 1}});
  Mesh baked;
  line->BakeMesh(baked);
  EXPECT_EQ(baked.vertexCount(), 0);
}

}  // namespace
}  // namespace engine

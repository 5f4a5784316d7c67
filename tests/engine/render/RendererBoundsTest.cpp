// A mesh renderer's world box is remembered between frames, and follows whatever moves it: its own
// transform, a parent, another mesh, or new vertices in the same mesh.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Builds a small flat triangle, puts it on a child object and reads the renderer's world box after
// each change. The changes pile up on one scene, so each expected box includes the earlier moves
// and scales, and the order of the steps matters.
std::shared_ptr<Mesh> Segment(float length) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {length, 0, 0}, {0, 0.5f, 0}});
  return mesh;
}

void ExpectBox(const Bounds& bounds, glm::vec3 min, glm::vec3 max) {
  EXPECT_NEAR(glm::distance(bounds.min(), min), 0, 1e-5f) << bounds.min().x << " " << bounds.min().y;
  EXPECT_NEAR(glm::distance(bounds.max(), max), 0, 1e-5f) << bounds.max().x << " " << bounds.max().y;
}

TEST(RendererBounds, FollowTheTransformTheParentAndTheMesh) {
  World world;
  world.CreateScene("Main");
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* object = SceneObject::Create("Drawn");
  object->transform().SetParent(&parent->transform(), false);
  auto* filter = object->AddComponent<MeshFilter>();
  auto mesh = Segment(2);
  filter->SetSharedMesh(mesh);
  auto* renderer = object->AddComponent<MeshRenderer>();
  ExpectBox(renderer->bounds(), {0, 0, 0}, {2, 0.5f, 0});

  parent->transform().SetLocalPosition({10, 0, 0});
  ExpectBox(renderer->bounds(), {10, 0, 0}, {12, 0.5f, 0});
  // The scale acts about the parent's own origin at x = 10: the length 2 becomes 4, so the box
  // ends at 14, and the height 0.5 becomes 1.
  parent->transform().SetLocalScale({2, 2, 2});
  ExpectBox(renderer->bounds(), {10, 0, 0}, {14, 1, 0});
  // The child's offset goes through the parent's scale, so 1 up locally lifts the box by 2.
  object->transform().SetLocalPosition({0, 1, 0});
  ExpectBox(renderer->bounds(), {10, 2, 0}, {14, 3, 0});

  // The filter keeps the same mesh object here; 10 + 1 * 2 gives the new right edge.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}});
  ExpectBox(renderer->bounds(), {10, 2, 0}, {12, 3, 0});
  filter->SetSharedMesh(Segment(3));
  ExpectBox(renderer->bounds(), {10, 2, 0}, {16, 3, 0});
}

}  // namespace
}  // namespace engine

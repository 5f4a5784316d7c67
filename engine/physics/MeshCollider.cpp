/*
 * Registers the mesh types' fields by name and turns the stored triangles into a Bullet shape on
 * demand. The setters store their value and call ShapeChanged; PhysicsWorld::Refresh calls
 * BuildShape again once the shape version or the scale differs. The result is either one convex
 * hull or a triangle tree, with the scale baked into the vertices, and null when the mesh yields
 * no usable shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletShape.h"

namespace engine::physics {

OSTRAK_REGISTER(TriangleMesh, "TriangleMesh") {
  type.Field("vertices", &TriangleMesh::vertices);
  type.Field("indices", &TriangleMesh::indices);
}

OSTRAK_REGISTER(MeshCollider, "MeshCollider") {
  type.Base<Collider>();
  type.Field("sharedMesh", &MeshCollider::sharedMesh_);
  type.Field("convex", &MeshCollider::convex_);
}

void MeshCollider::SetMesh(TriangleMesh mesh) {
  sharedMesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

std::unique_ptr<BulletShape> MeshCollider::BuildShape(const glm::vec3& scale) const {
  const auto& vertices = sharedMesh_.vertices;
  auto built = std::make_unique<BulletShape>();
  if (convex_) {
    if (vertices.size() < 3) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    glm::vec3 low = vertices.front() * scale, high = low;
    for (const glm::vec3& vertex : vertices) {
      const glm::vec3 scaled = vertex * scale;
      // The false puts off the bounds update per point; recalcLocalAabb below does it once for the
      // whole hull.
      hull->addPoint(ToBt(scaled), false);
      low = glm::min(low, scaled);
      high = glm::max(high, scaled);
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    const glm::vec3 extent = high - low;
    // Volume of the bounding box, not of the hull: 2 x 1 x 3 gives 6. RebuildCompound uses it as
    // the weight for sharing out mass.
    built->volume = extent.x * extent.y * extent.z;
    built->shape = std::move(hull);
    return built;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto& indices = sharedMesh_.indices;
  bool skipped = false;
  // One or two indices left over at the end are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
      skipped = true;
      continue;
    }
    triangles->addTriangle(ToBt(vertices[indices[i]] * scale), ToBt(vertices[indices[i + 1]] * scale),
                           ToBt(vertices[indices[i + 2]] * scale));
  }
  if (skipped)
    LogSink::Write(LogSeverity::Warning, "mesh collider: triangles with indices past the vertices are left out",
                   &sceneObject());
  if (triangles->getNumTriangles() == 0) return nullptr;
  built->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The tree shape keeps a plain pointer to the triangle data, so the result must own both.
  built->triangles = std::move(triangles);
  built->concave = true;
  return built;
}

}  // namespace engine::physics

#pragma once
// A collider from triangles. Convex ones take the hull of the vertices and may move with dynamic
// bodies; the others collide triangle by triangle and are static or follow their transform (they
// never push a body that owns them, as usual for triangle meshes).
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine::physics {

class MeshCollider final : public Collider {
  OSTRAK_OBJECT(MeshCollider)

 public:
  const TriangleMesh& sharedMesh() const { return sharedMesh_; }
  // Meshes built at run time come in here; the shape is rebuilt before the next step.
  void SetMesh(TriangleMesh mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  std::unique_ptr<BulletShape> BuildShape(const glm::vec3& scale) const override;

 private:
  TriangleMesh sharedMesh_;
  bool convex_ = false;
};

}  // namespace engine::physics

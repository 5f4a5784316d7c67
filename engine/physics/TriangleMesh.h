#pragma once
// Geometry for mesh colliders: vertices and triangle indices (three per triangle), in the
// collider object's local space. Scene files write it inline:
//   "sharedMesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2]}
// A rendered mesh converts by copying its positions and triangle list.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace engine::physics {

struct TriangleMesh {
  OSTRAK_RECORD(TriangleMesh)

  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine::physics

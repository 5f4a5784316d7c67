#pragma once
// Triangle geometry: positions with optional normals, texture coordinates and colours, split into
// sub-meshes that each take one material slot of a renderer. Built at run time (strokes, baked
// lines, fans) or loaded from a mesh asset: {"type": "Mesh", "fields": {"vertices": [[x, y, z], ...],
// "normals": [...], "uv": [[u, v], ...], "colors": [...], "subMeshes": [[0, 1, 2, ...], ...]}}.
// Triangles wind clockwise seen from their front, as the primitives do.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/DeviceResource.h"

namespace engine {

class Mesh final : public Asset {
  OSTRAK_OBJECT(Mesh)

 public:
  Mesh() = default;
  Mesh(const Mesh& other);

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void SetVertices(std::vector<glm::vec3> vertices);
  // Normals, texture coordinates and colours are used when they have one entry per vertex.
  void SetNormals(std::vector<glm::vec3> normals);
  void SetUVs(std::vector<glm::vec2> uv);
  void SetColors(std::vector<Color> colors);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
  // Indices into the vertices, three per triangle; the sub-mesh list grows to hold subMesh.
  void SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
  // Every index of every sub-mesh, in order (what a collider baked from the mesh takes).
  std::vector<uint32_t> AllTriangles() const;

  void Clear();
  void RecalculateNormals();
  void RecalculateBounds();
  // Computed from the vertices on first use after a change unless RecalculateBounds ran.
  const Bounds& bounds() const;
  // Faults a device would stumble over: indices out of range or not three per triangle.
  bool IsValid() const;

  // Moves on with every change; the device refreshes its buffers then.
  uint64_t version() const { return version_; }
  const DeviceResourceSlot& deviceSlot() const { return slot_; }

 private:
  void Changed();

  std::vector<glm::vec3> vertices_, normals_;
  std::vector<glm::vec2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> subMeshes_;
  mutable Bounds bounds_;
  mutable bool boundsValid_ = false;
  uint64_t version_ = 1;
  DeviceResourceSlot slot_;
};

}  // namespace engine

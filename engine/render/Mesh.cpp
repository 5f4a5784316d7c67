/*
 * Holds the vertex streams and index lists of a mesh and derives normals and bounds from them. The
 * setters move version_ on so device buffers can be refreshed; new positions go through Changed(),
 * which also drops the cached bounds until bounds() is next asked. Indices are stored unchecked,
 * so triangles may be set before vertices: RecalculateNormals skips those out of range and IsValid
 * reports them.
 */
#include "engine/render/Mesh.h"

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(Mesh, "Mesh") {
  type.Base<Asset>();
  type.Field("vertices", &Mesh::vertices_);
  type.Field("normals", &Mesh::normals_);
  type.Field("uv", &Mesh::uv_);
  type.Field("colors", &Mesh::colors_);
  type.Field("subMeshes", &Mesh::subMeshes_);
}

// version_ and slot_ are not taken from other: the copy starts at version 1 with a device slot of
// its own.
Mesh::Mesh(const Mesh& other)
    : Asset(),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_),
      boundsValid_(other.boundsValid_) {}

void Mesh::Changed() {
  ++version_;
  boundsValid_ = false;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  vertices_ = std::move(vertices);
  Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetUVs(std::vector<glm::vec2> uv) {
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<size_t>(std::max(count, 0)));
  ++version_;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
  // Static because a reference is returned and must outlive the call.
  static const std::vector<uint32_t> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0) return;
  // Growing may leave empty sub-meshes between: with one present, setting index 3 makes four, and
  // 1 and 2 stay empty.
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  ++version_;
}

std::vector<uint32_t> Mesh::AllTriangles() const {
  std::vector<uint32_t> all;
  for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
  return all;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  subMeshes_.clear();
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0));
  for (const auto& sub : subMeshes_) {
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      const uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
      if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
      // With clockwise front faces in this left-handed world, (b - a) x (c - a) is the front side.
      const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // The cross product is left unnormalised; its length is twice the triangle's area, so larger
      // triangles weigh more in a shared vertex.
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  }
  for (glm::vec3& n : normals) {
    const float length = glm::length(n);
    // A vertex that no triangle uses, or whose sums cancel out, gets straight up instead of a
    // division by zero.
    n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
  }
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    glm::vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const glm::vec3& v : vertices_) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    bounds_ = Bounds::MinMax(lo, hi);
  }
  boundsValid_ = true;
}

const Bounds& Mesh::bounds() const {
  // The cast lets a const getter fill the cache; version_ stays put, as the geometry is the same.
  if (!boundsValid_) const_cast<Mesh*>(this)->RecalculateBounds();
  return bounds_;
}

bool Mesh::IsValid() const {
  for (const auto& sub : subMeshes_) {
    if (sub.size() % 3 != 0) return false;
    for (uint32_t index : sub)
      if (index >= vertices_.size()) return false;
  }
  return true;
}

}  // namespace engine

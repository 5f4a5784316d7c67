#include "minigames/LegDrawGame/MeshGenerator.h"

#include <array>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace LegDrawGame {

namespace {

constexpr glm::vec3 kBack{0, 0, -1};
constexpr glm::vec3 kForward{0, 0, 1};

glm::vec3 UnitOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : glm::vec3(0);
}

// The four edges of the tube around a segment running along direction: A and B on one side of the
// stroke, C and D on the other, B and C towards +z.
struct TubeCorners {
  glm::vec3 a, b, c, d;
};

TubeCorners CornersAlong(const glm::vec3& direction) {
  const glm::vec3 d = UnitOrZero(direction);
  const glm::vec3 a = UnitOrZero(glm::cross(kBack, d));
  const glm::vec3 b = UnitOrZero(glm::cross(d, kBack));
  return {UnitOrZero(b + kBack), UnitOrZero(b + kForward), UnitOrZero(a + kForward), UnitOrZero(a + kBack)};
}

}  // namespace

void MeshGenerator::Generate3DLine(const std::vector<glm::vec3>& points, engine::Mesh& mesh, float length) {
  mesh.Clear();
  const size_t n = points.size();
  const float h = length / 2;
  std::vector<glm::vec3> vertices(12 * n, glm::vec3(0));
  std::vector<glm::vec3> normals(12 * n, glm::vec3(0));
  // Entries past the last segment stay 0: empty triangles the device skips.
  std::vector<uint32_t> triangles(24 * n + 6, 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    const glm::vec3& from = points[i];
    const glm::vec3& to = points[i + 1];
    const TubeCorners here = CornersAlong(to - from);
    const TubeCorners there = i + 2 < n ? CornersAlong(points[i + 2] - to) : here;
    const std::array<glm::vec3, 12> ring = {
        from + here.b * h, to + there.b * h, to + there.a * h, from + here.a * h,  // top
        from + here.a * h, to + there.a * h, to + there.d * h, from + here.d * h,  // towards the camera
        from + here.d * h, to + there.d * h, to + there.c * h, from + here.c * h,  // bottom
    };
    const size_t base = 12 * i;
    for (size_t k = 0; k < 12; ++k) {
      vertices[base + k] = ring[k];
      // The normals stay those of a stroke drawn left to right, whichever way it turns.
      normals[base + k] = k < 4 ? glm::vec3(0, 1, 0) : k < 8 ? kBack : glm::vec3(0, -1, 0);
    }
    constexpr std::array<uint32_t, 18> kFaces = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    for (size_t k = 0; k < kFaces.size(); ++k) triangles[24 * i + k] = kFaces[k] + static_cast<uint32_t>(base);
  }
  mesh.SetVertices(std::move(vertices));
  mesh.SetTriangles(std::move(triangles));
  mesh.SetNormals(std::move(normals));
  mesh.RecalculateBounds();
}

}  // namespace LegDrawGame

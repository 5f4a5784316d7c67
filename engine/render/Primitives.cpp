/*
 * Builds the six shared meshes once and hands them out by type or by name. Each Make function
 * feeds positions, normals and UVs into its own MeshBuilder, joins them by the indices it gets
 * back, and ends with Build, which moves the arrays into a Mesh. The first Get, also when reached
 * through Find, makes all six shapes; later calls return the same objects, so a change to one
 * shows wherever it is used.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

class MeshBuilder {
 public:
  // The three arrays grow together here, so one index addresses all of them.
  uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    positions_.push_back(p);
    normals_.push_back(n);
    uv_.push_back(uv);
    return static_cast<uint32_t>(positions_.size() - 1);
  }
  // Triangles are turned to face along their vertices' normals, so builders need not mind winding.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // The cross product points to the side from which a, b, c run counter-clockwise. For a floor
    // triangle (0, 0, 0), (1, 0, 0), (1, 0, 1) it is (0, -1, 0); against three upward normals the
    // dot product is -3, so b and c swap.
    const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    if (glm::dot(face, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A grid of (columns + 1) x (rows + 1) vertices from point(u, v), joined into quads.
  template <class PointFn>
  void Grid(int columns, int rows, PointFn point) {
    // Offsets the grid's indices past vertices added earlier, so a grid can be one part of a
    // shape. Both counts must be at least 1, as the UVs are divided by them.
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) {
        const glm::vec2 uv(static_cast<float>(c) / columns, static_cast<float>(r) / rows);
        glm::vec3 p, n;
        point(uv, p, n);
        Vertex(p, n, uv);
      }
    // Each row holds columns + 1 vertices: with 32 columns, at(2, 1) is first + 35.
    const auto at = [&](int c, int r) { return first + static_cast<uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // Skip slivers at the poles, where a row collapses to one point.
        const bool bottomCollapsed = positions_[at(c, r)] == positions_[at(c + 1, r)];
        const bool topCollapsed = positions_[at(c, r + 1)] == positions_[at(c + 1, r + 1)];
        if (!bottomCollapsed) Triangle(at(c, r), at(c + 1, r), at(c + 1, r + 1));
        if (!topCollapsed) Triangle(at(c, r), at(c + 1, r + 1), at(c, r + 1));
      }
  }
  // Empties the builder, so it is called once, after the last triangle. The bounds come after the
  // vertices because they are worked out from them.
  std::shared_ptr<Mesh> Build(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUVs(std::move(uv_));
    mesh->SetTriangles(std::move(indices_));
    mesh->RecalculateBounds();
    mesh->SetAssetPath(std::string("Builtin/") + name);
    return mesh;
  }

 private:
  std::vector<glm::vec3> positions_, normals_;
  std::vector<glm::vec2> uv_;
  std::vector<uint32_t> indices_;
};

constexpr float kTwoPi = glm::two_pi<float>();
constexpr int kSegments = 32;

std::shared_ptr<Mesh> MakeCube() {
  MeshBuilder b;
  const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : axes) {
    // The top and bottom faces need z as their up, since crossing y with a normal along y would
    // give a zero side and a face without area.
    const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 side = glm::cross(up, n);
    // For n = (1, 0, 0) the side is (0, 0, -1), so v0 lands on (0.5, -0.5, 0.5). Faces share no
    // corners, which keeps the normals flat across each face.
    const uint32_t v0 = b.Vertex(0.5f * (n - side - up), n, {0, 0});
    const uint32_t v1 = b.Vertex(0.5f * (n + side - up), n, {1, 0});
    const uint32_t v2 = b.Vertex(0.5f * (n + side + up), n, {1, 1});
    const uint32_t v3 = b.Vertex(0.5f * (n - side + up), n, {0, 1});
    b.QuadFace(v0, v1, v2, v3);
  }
  return b.Build("Cube");
}

std::shared_ptr<Mesh> MakeSphere() {
  MeshBuilder b;
  b.Grid(kSegments, kSegments / 2, [](glm::vec2 uv, glm::vec3& p, glm::vec3& n) {
    const float theta = uv.x * kTwoPi, phi = (uv.y - 0.5f) * glm::pi<float>();
    n = {std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
    p = n * 0.5f;
  });
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule() {
  MeshBuilder b;
  constexpr int kHalfRings = 8;
  // One grid over both hemispheres with the straight part between them (rows kHalfRings and
  // kHalfRings + 1 share a latitude and sit at the two ends of the cylinder).
  const int rows = kHalfRings * 2 + 1;
  b.Grid(kSegments, rows, [&](glm::vec2 uv, glm::vec3& p, glm::vec3& n) {
    // Recovers the row number from v. Rounding matters: 8 / 17 * 17 may come out just under 8 and
    // would truncate to 7.
    const int row = static_cast<int>(std::lround(uv.y * rows));
    const bool upper = row > kHalfRings;
    // Rows 8 and 9 both give ring 8, where phi is 0. They differ only in the shift of 0.5 down or
    // up, which leaves a straight part 1 unit long.
    const int ring = upper ? row - 1 : row;
    const float phi = (static_cast<float>(ring) / (kHalfRings * 2) - 0.5f) * glm::pi<float>();
    const float theta = uv.x * kTwoPi;
    n = {std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
    p = n * 0.5f + glm::vec3(0, upper ? 0.5f : -0.5f, 0);
  });
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder() {
  MeshBuilder b;
  b.Grid(kSegments, 1, [](glm::vec2 uv, glm::vec3& p, glm::vec3& n) {
    const float theta = uv.x * kTwoPi;
    n = {std::cos(theta), 0, std::sin(theta)};
    p = {n.x * 0.5f, uv.y * 2.f - 1.f, n.z * 0.5f};
  });
  // The caps have rim vertices of their own, since their normals point along y while those of the
  // side point outwards.
  for (float y : {1.f, -1.f}) {
    const glm::vec3 n(0, y, 0);
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    for (int i = 0; i <= kSegments; ++i) {
      const float theta = static_cast<float>(i) / kSegments * kTwoPi;
      const glm::vec2 c(std::cos(theta), std::sin(theta));
      rim.push_back(b.Vertex({c.x * 0.5f, y, c.y * 0.5f}, n, c * 0.5f + 0.5f));
    }
    for (int i = 0; i < kSegments; ++i)
      b.Triangle(centre, rim[static_cast<size_t>(i)], rim[static_cast<size_t>(i) + 1]);
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakePlane() {
  MeshBuilder b;
  b.Grid(10, 10, [](glm::vec2 uv, glm::vec3& p, glm::vec3& n) {
    n = {0, 1, 0};
    p = {(uv.x - 0.5f) * 10.f, 0, (uv.y - 0.5f) * 10.f};
  });
  return b.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
  MeshBuilder b;
  const glm::vec3 n(0, 0, -1);
  const uint32_t v0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
  const uint32_t v1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
  const uint32_t v2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
  const uint32_t v3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
  b.QuadFace(v0, v1, v2, v3);
  return b.Build("Quad");
}

}  // namespace

const std::shared_ptr<Mesh>& Primitives::Get(PrimitiveType type) {
  // The order must match PrimitiveType, whose value is used as the index without a range check.
  static const std::shared_ptr<Mesh> meshes[] = {MakeCube(),     MakeSphere(), MakeCapsule(),
                                                 MakeCylinder(), MakePlane(),  MakeQuad()};
  return meshes[static_cast<int>(type)];
}

std::shared_ptr<Mesh> Primitives::Find(std::string_view name) {
  static constexpr std::pair<std::string_view, PrimitiveType> kNames[] = {
      {"Cube", PrimitiveType::Cube},         {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
      {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane},   {"Quad", PrimitiveType::Quad}};
  for (const auto& [known, type] : kNames)
    if (known == name) return Get(type);
  return nullptr;
}

}  // namespace engine

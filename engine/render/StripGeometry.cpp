/*
 * Builds a flat ribbon mesh along a row of points. BuildStrip() first merges points that coincide,
 * then measures the distance along the line for the texture, then adds a left and a right vertex
 * for each row and joins them to the row before. Open strips may get round caps, which reuse the
 * edge vertices of the first and last rows. Everything gathers in StripBuffers and moves to the
 * mesh at the end.
 */
#include "engine/render/StripGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The four vertex arrays grow together through Add(), so one index fits them all.
struct StripBuffers {
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;

  uint32_t Add(const glm::vec3& p, const glm::vec3& n, glm::vec2 t, const Color& c) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    colors.push_back(c);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  // Wound clockwise towards the facing side, so a baked ribbon also draws under back-face culling.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // The normal of the first corner decides the winding, so callers may pass corners in either
    // order, but must have added them before.
    const glm::vec3 front = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (glm::dot(front, normals[a]) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
};

// Parallel view rays give every point the same facing; in perspective it runs from the point to
// the eye. A point at the eye has no such direction and gets -z.
glm::vec3 FacingNormal(const StripSettings& s, const glm::vec3& at) {
  if (s.alignment == LineAlignment::TransformZ) return glm::normalize(s.normal);
  const glm::vec3 toCamera = s.orthographicView ? -s.viewDirection : s.viewPosition - at;
  const float length = glm::length(toCamera);
  return length > 1e-9f ? toCamera / length : glm::vec3(0, 0, -1);
}

glm::vec3 SideOf(const glm::vec3& tangent, const glm::vec3& facing) {
  glm::vec3 side = glm::cross(facing, tangent);
  const float length = glm::length(side);
  // A line running straight along the facing direction has no side of its own, so one across the y
  // axis is taken, or across the x axis when the tangent is nearly vertical and a cross product
  // with y would vanish.
  if (length < 1e-9f) {
    side = glm::cross(glm::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), tangent);
    return glm::normalize(side);
  }
  return side / length;
}

// Fans a half disc around the end point, from the left vertex through outward to the right one.
// side must point from the centre towards the vertex passed as left, or the fan would cross
// itself. With 4 segments it adds three rim vertices, at 45, 90 and 135 degrees.
void AddCap(StripBuffers& b, const StripPoint& at, const glm::vec3& outward, const glm::vec3& side,
            const glm::vec3& facing, float u, int segments, uint32_t left, uint32_t right) {
  const uint32_t centre = b.Add(at.position, facing, {u, 0.5f}, at.color);
  uint32_t previous = left;
  for (int i = 1; i < segments; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 dir = side * std::cos(angle) + outward * std::sin(angle);
    const uint32_t next =
        b.Add(at.position + dir * (at.width * 0.5f), facing, {u, 0.5f + 0.5f * std::cos(angle)}, at.color);
    b.Triangle(centre, previous, next);
    previous = next;
  }
  b.Triangle(centre, previous, right);
}

}  // namespace

void BuildStrip(const std::vector<StripPoint>& input, const StripSettings& settings, Mesh& mesh) {
  // Points closer than a hair give no direction; they are merged.
  std::vector<StripPoint> points;
  // Each point is compared with the last one kept, so many tiny steps still add up to a new point.
  for (const StripPoint& p : input)
    if (points.empty() || glm::distance(points.back().position, p.position) > 1e-6f) points.push_back(p);
  const bool loop = settings.loop && points.size() > 2;
  // A loop closes by itself; a repeated first point would leave a segment of no length, which
  // cannot be normalised.
  if (loop && glm::distance(points.front().position, points.back().position) <= 1e-6f) points.pop_back();
  if (points.size() < 2) {
    mesh.Clear();
    return;
  }

  const size_t n = points.size();
  // The extra entry is the way back to the first point, filled only for loops. A unit square gives
  // 0, 1, 2, 3, 4 as a loop, with total 4; left open, its total is 3.
  std::vector<float> along(n + 1, 0.f);
  for (size_t i = 1; i <= n; ++i) {
    if (i == n && !loop) break;
    along[i] = along[i - 1] + glm::distance(points[i - 1].position, points[i % n].position);
  }
  const float total = loop ? along[n] : along[n - 1];
  const auto uOf = [&](float distance) {
    return settings.textureMode == LineTextureMode::Tile ? distance : (total > 0 ? distance / total : 0.f);
  };

  StripBuffers b;
  // A loop adds its first point again as a last row, because there u must be the full length and
  // not 0.
  const size_t rows = loop ? n + 1 : n;
  std::vector<uint32_t> left(rows), right(rows);
  for (size_t r = 0; r < rows; ++r) {
    const size_t i = r % n;
    const StripPoint& p = points[i];
    const bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
    const glm::vec3 in = hasPrev ? glm::normalize(p.position - points[(i + n - 1) % n].position) : glm::vec3(0);
    const glm::vec3 out = hasNext ? glm::normalize(points[(i + 1) % n].position - p.position) : glm::vec3(0);
    const glm::vec3 facing = FacingNormal(settings, p.position);
    glm::vec3 side;
    float miterScale = 1.f;
    if (hasPrev && hasNext) {
      const glm::vec3 inSide = SideOf(in, facing), outSide = SideOf(out, facing);
      const glm::vec3 sum = inSide + outSide;
      // The line turns straight back here, so the two sides cancel out and the outgoing one is
      // used unscaled.
      if (glm::length(sum) < 1e-6f) {
        side = outSide;
      } else {
        // The dot product is the cosine of half the turn. A right angle gives 0.707 and a scale of
        // about 1.41; the limit of 2 is reached at a turn of 120 degrees.
        side = glm::normalize(sum);
        // Mitres keep the band's width through a corner; very sharp corners are clamped.
        miterScale = std::min(1.f / std::max(glm::dot(side, outSide), 1e-3f), 2.f);
      }
    } else {
      side = SideOf(hasNext ? out : in, facing);
    }
    const glm::vec3 offset = side * (p.width * 0.5f * miterScale);
    const float u = uOf(along[r]);
    left[r] = b.Add(p.position + offset, facing, {u, 1.f}, p.color);
    right[r] = b.Add(p.position - offset, facing, {u, 0.f}, p.color);
    if (r > 0) {
      b.Triangle(left[r - 1], left[r], right[r]);
      b.Triangle(left[r - 1], right[r], right[r - 1]);
    }
  }

  if (!loop && settings.capVertices > 0) {
    const glm::vec3 startDir = glm::normalize(points[1].position - points[0].position);
    const glm::vec3 endDir = glm::normalize(points[n - 1].position - points[n - 2].position);
    const glm::vec3 startFacing = FacingNormal(settings, points[0].position);
    const glm::vec3 endFacing = FacingNormal(settings, points[n - 1].position);
    // One segment would only join the centre to both edges, which lie on one line, so a cap has at
    // least two.
    const int segments = std::max(settings.capVertices, 2);
    AddCap(b, points[0], -startDir, SideOf(startDir, startFacing), startFacing, uOf(0), segments, left[0], right[0]);
    AddCap(b, points[n - 1], endDir, -SideOf(endDir, endFacing), endFacing, uOf(total), segments, right[n - 1],
           left[n - 1]);
  }

  mesh.SetVertices(std::move(b.positions));
  mesh.SetNormals(std::move(b.normals));
  mesh.SetUVs(std::move(b.uv));
  mesh.SetColors(std::move(b.colors));
  mesh.SetSubMeshCount(1);
  mesh.SetTriangles(std::move(b.triangles));
}

}  // namespace engine

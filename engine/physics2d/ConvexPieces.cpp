/*
 * Turns an outline of any winding into convex counter-clockwise polygons that fit Box2D's limits.
 * ConvexPieces first thins the outline with CleanOutline, gives up on too little area, and makes
 * the winding counter-clockwise. It then returns the outline whole if one polygon can hold it, or
 * cuts it into triangles by ear clipping. The spacing and area limits are shared by all the steps,
 * so what the cleaning leaves is measured by the same scale as the final test.
 */
#include "engine/physics2d/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <box2d/b2_common.h>

namespace engine::physics2d {
namespace {

// Box2D welds corners closer than half a slop and rejects tiny areas; stay well clear of both.
constexpr float kMinimumSpacing = 2 * b2_linearSlop;
constexpr float kMinimumArea = kMinimumSpacing * kMinimumSpacing;

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise outlines. The square (0,0), (1,0), (1,1), (0,1)
// gives 0 + 1 + 1 + 0 = 2, halved to 1; the same corners reversed give -1.
float SignedArea(const std::vector<glm::vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area / 2;
}

// A straight corner counts as a failure, so collinear corners have to be removed before this is
// asked.
bool IsConvexCcw(const std::vector<glm::vec2>& outline) {
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2& a = outline[i];
    const glm::vec2& b = outline[(i + 1) % n];
    const glm::vec2& c = outline[(i + 2) % n];
    if (Cross(b - a, c - b) <= 0) return false;
  }
  return true;
}

// Points on an edge count as inside, so an ear that merely touches another corner is not clipped.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple counter-clockwise outline. A self-crossing outline yields the ears it
// has before clipping gets stuck.
std::vector<std::vector<glm::vec2>> Triangulate(const std::vector<glm::vec2>& outline) {
  std::vector<size_t> remaining(outline.size());
  std::iota(remaining.begin(), remaining.end(), size_t{0});
  std::vector<std::vector<glm::vec2>> triangles;
  while (remaining.size() > 3) {
    bool clipped = false;
    const size_t m = remaining.size();
    for (size_t i = 0; i < m && !clipped; ++i) {
      const glm::vec2& a = outline[remaining[(i + m - 1) % m]];
      const glm::vec2& b = outline[remaining[i]];
      const glm::vec2& c = outline[remaining[(i + 1) % m]];
      if (Cross(b - a, c - b) <= 0) continue;
      bool blocked = false;
      for (size_t j = 0; j < m && !blocked; ++j) {
        if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
        blocked = InsideTriangle(outline[remaining[j]], a, b, c);
      }
      if (blocked) continue;
      triangles.push_back({a, b, c});
      // Only the index goes; the corners in outline stay put. Five corners take two clips, and the
      // three left over form the third triangle.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  if (remaining.size() == 3) triangles.push_back({outline[remaining[0]], outline[remaining[1]], outline[remaining[2]]});
  // Even a clean outline can yield slivers. Those are dropped, which leaves their area uncovered.
  std::erase_if(triangles, [](const std::vector<glm::vec2>& t) { return !UsableConvex(t); });
  return triangles;
}

}  // namespace

std::vector<glm::vec2> CleanOutline(const std::vector<glm::vec2>& outline) {
  std::vector<glm::vec2> spaced;
  for (const glm::vec2& point : outline)
    if (spaced.empty() || glm::distance(spaced.back(), point) >= kMinimumSpacing) spaced.push_back(point);
  while (spaced.size() > 1 && glm::distance(spaced.front(), spaced.back()) < kMinimumSpacing) spaced.pop_back();
  // Collinear corners add nothing and make Box2D's hull step unhappy.
  bool removed = true;
  // Removing a corner changes the angle at both neighbours, so the search starts over. Fewer than
  // three points can come back, which callers must handle.
  while (removed && spaced.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < spaced.size(); ++i) {
      const glm::vec2& a = spaced[(i + spaced.size() - 1) % spaced.size()];
      const glm::vec2& b = spaced[i];
      const glm::vec2& c = spaced[(i + 1) % spaced.size()];
      // The cross product is twice the area of triangle a, b, c, so a spike that doubles back goes
      // as well as a straight corner.
      if (std::abs(Cross(b - a, c - b)) < kMinimumArea * 1e-2f) {
        spaced.erase(spaced.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
  return spaced;
}

// Compares all pairs of corners, not just neighbours, and accepts either winding. Convexity is the
// caller's business.
bool UsableConvex(const std::vector<glm::vec2>& outline) {
  if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices) return false;
  for (size_t i = 0; i < outline.size(); ++i)
    for (size_t j = i + 1; j < outline.size(); ++j)
      if (glm::distance(outline[i], outline[j]) < kMinimumSpacing) return false;
  return std::abs(SignedArea(outline)) >= kMinimumArea;
}

std::vector<std::vector<glm::vec2>> ConvexPieces(const std::vector<glm::vec2>& outline) {
  std::vector<glm::vec2> clean = CleanOutline(outline);
  if (clean.size() < 3) return {};
  const float area = SignedArea(clean);
  if (std::abs(area) < kMinimumArea) return {};
  if (area < 0) std::reverse(clean.begin(), clean.end());
  // A convex outline with too many corners falls through to triangles: twelve corners become up to
  // ten pieces.
  if (IsConvexCcw(clean) && UsableConvex(clean)) return {clean};
  return Triangulate(clean);
}

// Distances are measured from the last point kept: of points at 0, 0.6 and 1.2 spacings, the first
// and third remain.
std::vector<glm::vec2> SpacedPolyline(const std::vector<glm::vec2>& points) {
  std::vector<glm::vec2> spaced;
  for (const glm::vec2& point : points)
    if (spaced.empty() || glm::distance(spaced.back(), point) >= kMinimumSpacing) spaced.push_back(point);
  return spaced;
}

}  // namespace engine::physics2d

/*
 * Builds the triangles for the filled part of a picture. Straight fills crop the rectangle and its
 * texture coordinates alike and return a quad. Radial fills choose a centre, a start angle and a
 * signed sweep, and Sector builds a fan from them in the unit square before mapping it onto both
 * rectangles. Angles are in radians, counter-clockwise from +x with y up.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Where a ray from inside the rectangle leaves it.
glm::vec2 BoundaryPoint(const Rect& rect, glm::vec2 centre, float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  float best = 1e30f;
  // Takes the nearest edge the ray heads for. The 1e-7 threshold matters when the centre lies on
  // an edge: the cosine of a float quarter turn is about -4e-8, and without the threshold the left
  // edge would stop the ray at length 0.
  if (d.x > 1e-7f) best = std::min(best, (rect.xMax() - centre.x) / d.x);
  if (d.x < -1e-7f) best = std::min(best, (rect.xMin() - centre.x) / d.x);
  if (d.y > 1e-7f) best = std::min(best, (rect.yMax() - centre.y) / d.y);
  if (d.y < -1e-7f) best = std::min(best, (rect.yMin() - centre.y) / d.y);
  return centre + d * std::max(best, 0.f);
}

// A fan around centre from startAngle through sweep (radians; negative is clockwise), following
// the unit square's edge and passing through the corners it meets. Working in the unit square
// makes the filled share of any rectangle equal the fill amount, as a progress ring should.
FilledShape Sector(const Rect& rect, const Rect& uvRect, glm::vec2 centre, float startAngle, float sweep) {
  FilledShape shape;
  if (std::abs(sweep) < 1e-6f) return shape;
  const Rect unit{0, 0, 1, 1};
  std::vector<float> angles{startAngle};
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<float> inside;
  for (const glm::vec2& corner : corners) {
    const glm::vec2 d = corner - centre;
    if (glm::dot(d, d) < 1e-12f) continue;
    float a = std::atan2(d.y, d.x);
    // Bring the corner's angle into the sweep's direction of travel from the start.
    float offset = a - startAngle;
    const float turn = glm::two_pi<float>();
    // The double fmod gives an offset from 0 up to one turn, negated for clockwise sweeps. From a
    // start at 90 degrees, a corner at 135 is met clockwise only after 315 degrees, so its offset
    // is -315.
    if (sweep > 0)
      offset = std::fmod(std::fmod(offset, turn) + turn, turn);
    else
      offset = -std::fmod(std::fmod(-offset, turn) + turn, turn);
    // Corners on the start or end ray are left out, since those rays already reach them and a
    // repeated point would add an empty triangle.
    if (std::abs(offset) > 1e-5f && std::abs(offset) < std::abs(sweep) - 1e-5f) inside.push_back(offset);
  }
  // Sorted in the order the sweep meets them, in either direction; otherwise the fan would fold
  // over itself.
  std::sort(inside.begin(), inside.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
  for (float offset : inside) angles.push_back(startAngle + offset);
  angles.push_back(startAngle + sweep);

  std::vector<glm::vec2> unitPoints{centre};
  for (float a : angles) unitPoints.push_back(BoundaryPoint(unit, centre, a));
  for (const glm::vec2& p : unitPoints) {
    // The same share of both rectangles is taken, so the picture stays in place as the fill grows.
    shape.positions.push_back(rect.min() + p * rect.size());
    shape.uv.push_back(uvRect.min() + p * uvRect.size());
  }
  for (uint32_t i = 1; i + 1 < shape.positions.size(); ++i) {
    // A clockwise sweep already winds clockwise; a counter-clockwise one is turned round.
    if (sweep < 0)
      shape.triangles.insert(shape.triangles.end(), {0, i, i + 1});
    else
      shape.triangles.insert(shape.triangles.end(), {0, i + 1, i});
  }
  return shape;
}

}  // namespace

FilledShape BuildQuad(const Rect& rect, const Rect& uvRect) {
  FilledShape shape;
  // Clockwise from the bottom-left corner; both triangles share the diagonal from 0 to 2.
  shape.positions = {rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
  shape.uv = {uvRect.min(), {uvRect.xMin(), uvRect.yMax()}, uvRect.max(), {uvRect.xMax(), uvRect.yMin()}};
  shape.triangles = {0, 1, 2, 0, 2, 3};
  return shape;
}

FilledShape BuildFilledRect(const Rect& rect, const Rect& uvRect, const FillSettings& fill) {
  const float amount = std::clamp(fill.amount, 0.f, 1.f);
  if (amount <= 0.f) return {};
  // Wraps any origin into 0..3, as it indexes the arrays below: 5 becomes 1 and -1 becomes 3.
  const int origin = ((fill.origin % 4) + 4) % 4;
  const float quarter = glm::half_pi<float>();
  switch (fill.method) {
    case FillMethod::Horizontal: {
      Rect part = rect, uvPart = uvRect;
      part.width *= amount;
      uvPart.width *= amount;
      // Filling from the far side moves the crop there: a quarter of a rectangle spanning 0..100
      // becomes 75..100.
      if (origin % 2 == 1) {
        part.x = rect.xMax() - part.width;
        uvPart.x = uvRect.xMax() - uvPart.width;
      }
      return BuildQuad(part, uvPart);
    }
    case FillMethod::Vertical: {
      Rect part = rect, uvPart = uvRect;
      part.height *= amount;
      uvPart.height *= amount;
      if (origin % 2 == 1) {
        part.y = rect.yMax() - part.height;
        uvPart.y = uvRect.yMax() - uvPart.height;
      }
      return BuildQuad(part, uvPart);
    }
    case FillMethod::Radial90: {
      const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      // The angle of the edge where a clockwise sweep enters the rectangle: 90 degrees for the
      // bottom-left corner, 0 for the top-left. A counter-clockwise sweep starts a quarter turn
      // earlier, where the clockwise one ends, so a full amount covers the same quarter.
      const float clockwiseStart = quarter * static_cast<float>(1 - origin);
      const float start = fill.clockwise ? clockwiseStart : clockwiseStart - quarter;
      return Sector(rect, uvRect, corners[origin], start, (fill.clockwise ? -quarter : quarter) * amount);
    }
    case FillMethod::Radial180: {
      const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float clockwiseStart = quarter * static_cast<float>(2 - origin);
      const float start = fill.clockwise ? clockwiseStart : clockwiseStart - 2 * quarter;
      return Sector(rect, uvRect, edges[origin], start, (fill.clockwise ? -2 : 2) * quarter * amount);
    }
    case FillMethod::Radial360: {
      // Origin 2 starts straight up; a clockwise amount of 0.25 then ends at 0 degrees and covers
      // the top-right quarter with two triangles.
      const float start = quarter * static_cast<float>(origin - 1);
      if (amount >= 1.f) return BuildQuad(rect, uvRect);
      return Sector(rect, uvRect, {0.5f, 0.5f}, start, (fill.clockwise ? -4 : 4) * quarter * amount);
    }
  }
  // Reached only when method holds a value outside the enum; the whole picture is shown.
  return BuildQuad(rect, uvRect);
}

}  // namespace engine

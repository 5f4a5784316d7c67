/*
 * Builds each shape by pairing a closure that computes the signed distance at a point with a box
 * worked out once, at construction. Primitives do the geometry, while combinators capture copies
 * of their input shapes, so a result does not depend on the inputs staying alive. Asking the
 * outermost shape for a distance runs down the nested closures to the primitives: transforms
 * change the point on the way down, and the other combinators adjust or merge distances on the way
 * up. The box is not consulted on that path, so whoever changes a field must keep its box in step.
 */
#include "tools/texgen/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace TexGen {

namespace {

// Finite on purpose: infinite limits would turn sums such as minX + maxX into NaN. Rotate also
// uses it as the width above which a box counts as unbounded.
constexpr float HUGE_EXTENT = 1.0e6f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = Dot(ba, ba);
  // Clamping keeps the nearest point between the two ends. A zero-length segment takes h = 0 and
  // acts as the single point a, so a Capsule with equal ends is a circle.
  const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return Length(pa - ba * h);
}

// Needs at least one point, since the first one seeds the box.
Bounds PointsBounds(const std::vector<Vec2>& points) {
  Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Vec2 p : points) {
    b.minX = std::min(b.minX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxX = std::max(b.maxX, p.x);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

float AngleFromUp(Vec2 d) {
  // Clockwise from twelve o'clock, in [0, 2pi).
  float a = std::atan2(d.x, -d.y);
  if (a < 0.0f) {
    a += 2.0f * PI;
  }
  return a;
}

}  // namespace

Bounds Bounds::Everything() { return {-HUGE_EXTENT, -HUGE_EXTENT, HUGE_EXTENT, HUGE_EXTENT}; }

Bounds Enclosing(const Bounds& a, const Bounds& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// Boxes that do not meet give a min above its max, hence a negative Width or Height.
Bounds Overlap(const Bounds& a, const Bounds& b) {
  return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY)};
}

Shape Circle(Vec2 center, float radius) {
  return Shape([=](Vec2 p) { return Length(p - center) - radius; },
               {center.x - radius, center.y - radius, center.x + radius, center.y + radius});
}

Shape Ellipse(Vec2 center, Vec2 radii) {
  // A close bound of the true distance: exact on the curve, which is all anti-aliasing needs.
  return Shape(
      [=](Vec2 p) {
        const Vec2 q = p - center;
        const float k0 = Length(Vec2{q.x / radii.x, q.y / radii.y});
        const float k1 = Length(Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // At the centre both lengths are 0 and the quotient would be NaN, so the distance to the
        // nearest point of the curve is returned directly.
        if (k1 <= 0.0f) {
          return -std::min(radii.x, radii.y);
        }
        return k0 * (k0 - 1.0f) / k1;
      },
      {center.x - radii.x, center.y - radii.y, center.x + radii.x, center.y + radii.y});
}

Shape RoundedRect(float left, float top, float right, float bottom, float cornerRadius) {
  const Vec2 center{(left + right) * 0.5f, (top + bottom) * 0.5f};
  // Limiting the radius to half the shorter side keeps the inner rectangle from going negative; at
  // that limit the shape is a pill.
  const float r = std::min({cornerRadius, (right - left) * 0.5f, (bottom - top) * 0.5f});
  const Vec2 half{(right - left) * 0.5f - r, (bottom - top) * 0.5f - r};
  return Shape(
      [=](Vec2 p) {
        // q measures how far p lies beyond the inner rectangle. For a 100 by 40 box with radius
        // 10, half is (40, 10), so the centre gives q = (-40, -10) and a distance of -10 - 10 =
        // -20, the way to the top edge.
        const Vec2 q{std::abs(p.x - center.x) - half.x, std::abs(p.y - center.y) - half.y};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
      },
      {left, top, right, bottom});
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
  return Shape([=](Vec2 p) { return SegmentDistance(p, a, b) - radius; },
               Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(radius));
}

Shape Polygon(std::vector<Vec2> points) {
  if (points.size() < 3) {
    throw std::invalid_argument("a polygon needs at least three corners");
  }
  // Must be computed before the capture below moves the points away.
  const Bounds box = PointsBounds(points);
  return Shape(
      [pts = std::move(points)](Vec2 p) {
        float d = Dot(p - pts[0], p - pts[0]);
        float sign = 1.0f;
        const std::size_t n = pts.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          const Vec2 e = pts[j] - pts[i];
          const Vec2 w = p - pts[i];
          const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
          // Distances stay squared until the single square root at the end.
          d = std::min(d, Dot(b, b));
          const bool c1 = p.y >= pts[i].y;
          const bool c2 = p.y < pts[j].y;
          const bool c3 = e.x * w.y > e.y * w.x;
          // Flips the sign for each edge crossed by a horizontal ray from p, so an odd count means
          // inside, whichever way the corners wind. Pairing >= with < counts a corner shared by
          // two edges only once.
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
          }
        }
        return sign * std::sqrt(d);
      },
      box);
}

Shape Arc(Vec2 center, float radius, float thickness, float fromRadians, float toRadians) {
  const float half = thickness * 0.5f;
  float span = toRadians - fromRadians;
  // Lets an arc pass twelve o'clock: 350 to 10 degrees becomes a span of 20. A point at 5 degrees
  // then has rel = 5 - 350 + 360 = 15 and falls within it.
  while (span < 0.0f) {
    span += 2.0f * PI;
  }
  const Vec2 startCap = OnCircle(center, radius, fromRadians);
  const Vec2 endCap = OnCircle(center, radius, toRadians);
  float start = std::fmod(fromRadians, 2.0f * PI);
  if (start < 0.0f) {
    start += 2.0f * PI;
  }
  return Shape(
      [=](Vec2 p) {
        float rel = AngleFromUp(p - center) - start;
        if (rel < 0.0f) {
          rel += 2.0f * PI;
        }
        if (rel <= span) {
          return std::abs(Length(p - center) - radius) - half;
        }
        // Beyond the sweep the nearest part is one of the round ends.
        return std::min(Length(p - startCap), Length(p - endCap)) - half;
      },
      Bounds{center.x - radius, center.y - radius, center.x + radius, center.y + radius}.Grown(half));
}

Shape HalfPlane(Vec2 point, Vec2 outward) {
  // Unit length makes the dot product a distance in pixels; outward must not be zero.
  const Vec2 n = outward / Length(outward);
  return Shape([=](Vec2 p) { return Dot(p - point, n); }, Bounds::Everything());
}

Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, float cornerRadius) {
  // Rounding eats into the tips, so the sharp star is drawn larger by the rounding and then grown.
  std::vector<Vec2> corners;
  const float shrink = cornerRadius;
  for (int i = 0; i < points * 2; ++i) {
    // Both radii give up what Grow adds back: an outer radius of 236 with rounding 18 puts the tip
    // corners at 218, and growing returns them to 236.
    const float radius = (i % 2 == 0 ? outerRadius : innerRadius) - shrink;
    corners.push_back(OnCircle(center, radius, PI * static_cast<float>(i) / static_cast<float>(points)));
  }
  return Grow(Polygon(std::move(corners)), cornerRadius);
}

Shape Heart(Vec2 center, float width) {
  // A square standing on its corner with a round lobe on each upper side: the classic drawn heart.
  const float a = width * 0.41421f;                   // half diagonal of the square, so lobes and square span `width`
  const Vec2 mid{center.x, center.y + a * 0.10355f};  // keeps the heart centred in its box
  const float tipRounding = width * 0.04f;
  // Growing moves the sides out by tipRounding but the corners' meeting point by that times the
  // square root of 2, so this inset puts the sides back on the square of half diagonal a.
  const float inset = a - tipRounding * 1.41421f;
  const Shape diamond =
      Grow(Polygon({{mid.x, mid.y - inset}, {mid.x + inset, mid.y}, {mid.x, mid.y + inset}, {mid.x - inset, mid.y}}),
           tipRounding);
  const float lobe = a * 0.70711f;
  return Union({diamond, Circle({mid.x - a * 0.5f, mid.y - a * 0.5f}, lobe),
                Circle({mid.x + a * 0.5f, mid.y - a * 0.5f}, lobe)});
}

Shape Union(std::initializer_list<Shape> shapes) { return Union(std::vector<Shape>(shapes)); }

Shape Union(const std::vector<Shape>& shapes) {
  if (shapes.empty()) {
    throw std::invalid_argument("a union needs at least one shape");
  }
  // Starts from a real box because a default one would drag in the origin.
  Bounds box = shapes.front().Box();
  for (const Shape& s : shapes) {
    box = Enclosing(box, s.Box());
  }
  return Shape(
      [shapes](Vec2 p) {
        float d = std::numeric_limits<float>::max();
        for (const Shape& s : shapes) {
          d = std::min(d, s.Distance(p));
        }
        return d;
      },
      box);
}

Shape SmoothUnion(const Shape& a, const Shape& b, float blend) {
  return Shape(
      [=](Vec2 p) {
        const float da = a.Distance(p);
        const float db = b.Distance(p);
        // Blend must be above zero. Where the distances differ by blend or more, h reaches 0 or 1
        // and the nearer one is returned unchanged. At equal distances h is 0.5 and the result
        // drops by blend / 4, the most it can, which is why the box grows by that much.
        const float h = Clamp01(0.5f + 0.5f * (db - da) / blend);
        return db + (da - db) * h - blend * h * (1.0f - h);
      },
      Enclosing(a.Box(), b.Box()).Grown(blend * 0.25f));
}

Shape Intersect(const Shape& a, const Shape& b) {
  return Shape([=](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); }, Overlap(a.Box(), b.Box()));
}

Shape Subtract(const Shape& from, const Shape& cut) {
  // Negating the cut swaps its inside and outside; removing area can't outgrow the first box.
  return Shape([=](Vec2 p) { return std::max(from.Distance(p), -cut.Distance(p)); }, from.Box());
}

Shape Grow(const Shape& shape, float amount) {
  // A negative amount keeps the old box, which still encloses the thinner shape.
  return Shape([=](Vec2 p) { return shape.Distance(p) - amount; }, shape.Box().Grown(std::max(amount, 0.0f)));
}

Shape Border(const Shape& shape, float width) {
  const float half = width * 0.5f;
  return Shape([=](Vec2 p) { return std::abs(shape.Distance(p)) - half; }, shape.Box().Grown(half));
}

Shape Translate(const Shape& shape, Vec2 offset) {
  return Shape([=](Vec2 p) { return shape.Distance(p - offset); }, shape.Box().Moved(offset));
}

Shape Rotate(const Shape& shape, Vec2 pivot, float radians) {
  const Bounds b = shape.Box();
  std::vector<Vec2> corners{{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}};
  for (Vec2& c : corners) {
    c = pivot + Rotated(c - pivot, radians);
  }
  // Turning a practically endless box would only give meaningless corners, so it is reset to
  // Everything.
  const bool unbounded = b.maxX - b.minX > HUGE_EXTENT;
  // The point is turned backwards instead of the shape forwards.
  return Shape([=](Vec2 p) { return shape.Distance(pivot + Rotated(p - pivot, -radians)); },
               unbounded ? Bounds::Everything() : PointsBounds(corners));
}

Shape Scale(const Shape& shape, Vec2 pivot, float factor) {
  const Bounds b = shape.Box();
  // Multiplying by factor brings the distance back to pixels after the lookup in unscaled space.
  // Factor must be positive, or the box's min and max would swap.
  return Shape([=](Vec2 p) { return shape.Distance(pivot + (p - pivot) / factor) * factor; },
               {pivot.x + (b.minX - pivot.x) * factor, pivot.y + (b.minY - pivot.y) * factor,
                pivot.x + (b.maxX - pivot.x) * factor, pivot.y + (b.maxY - pivot.y) * factor});
}

}  // namespace TexGen

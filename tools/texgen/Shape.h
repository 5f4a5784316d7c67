#pragma once
// Shapes as signed distance fields in pixel space: negative inside, positive outside, measured in
// pixels. Distances give anti-aliased edges, outlines, insets and soft shadows from one description.
// Each shape also carries a conservative box outside which it is certainly empty, so painting a small
// shape on a large picture only visits the pixels near it.
#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/texgen/Vec2.h"

namespace TexGen {

struct Bounds {
  float minX = 0;
  float minY = 0;
  float maxX = 0;
  float maxY = 0;

  static Bounds Everything();
  Bounds Grown(float margin) const { return {minX - margin, minY - margin, maxX + margin, maxY + margin}; }
  Bounds Moved(Vec2 offset) const { return {minX + offset.x, minY + offset.y, maxX + offset.x, maxY + offset.y}; }
  float Height() const { return maxY - minY; }
  float Width() const { return maxX - minX; }
  Vec2 Center() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
};

Bounds Enclosing(const Bounds& a, const Bounds& b);
Bounds Overlap(const Bounds& a, const Bounds& b);

class Shape {
 public:
  using Field = std::function<float(Vec2)>;

  Shape(Field field, Bounds bounds) : field_(std::move(field)), bounds_(bounds) {}

  float Distance(Vec2 p) const { return field_(p); }
  const Bounds& Box() const { return bounds_; }

 private:
  Field field_;
  Bounds bounds_;
};

// Primitives.
Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
Shape RoundedRect(float left, float top, float right, float bottom, float cornerRadius);
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
// A ring segment of the given thickness with round ends, from one angle to another clockwise,
// angles measured clockwise from twelve o'clock.
Shape Arc(Vec2 center, float radius, float thickness, float fromRadians, float toRadians);
// Everything on the side of the line through `point` that `outward` points away from.
Shape HalfPlane(Vec2 point, Vec2 outward);
Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, float cornerRadius);
Shape Heart(Vec2 center, float width);

// Combinations.
Shape Union(std::initializer_list<Shape> shapes);
Shape Union(const std::vector<Shape>& shapes);
Shape SmoothUnion(const Shape& a, const Shape& b, float blend);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& from, const Shape& cut);
// Positive amounts make the shape fatter (and rounder), negative ones thinner.
Shape Grow(const Shape& shape, float amount);
// The band of the given width centred on the shape's edge.
Shape Border(const Shape& shape, float width);
Shape Translate(const Shape& shape, Vec2 offset);
Shape Rotate(const Shape& shape, Vec2 pivot, float radians);
Shape Scale(const Shape& shape, Vec2 pivot, float factor);

}  // namespace TexGen

#pragma once
// An axis-aligned rectangle: camera viewports (normalised), sprite areas (pixels), UI rects.
#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Lower edges belong to the rectangle, upper edges do not, so tiled rectangles never share a point.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

template <class T>
struct JsonCodec;
class ReadContext;
class WriteContext;

// Rectangles are [x, y, width, height].
template <>
struct JsonCodec<Rect> {
  static void Read(Rect& out, const Json& value, ReadContext& context);
  static void Write(const Rect& in, Json& value, WriteContext& context);
};

}  // namespace engine

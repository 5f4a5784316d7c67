#pragma once
// An axis-aligned box in world or local space, as renderers and meshes report their extent.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};

  static Bounds MinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.f; }
  void Encapsulate(const glm::vec3& point) { *this = MinMax(glm::min(min(), point), glm::max(max(), point)); }
  bool Contains(const glm::vec3& p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
  // The box around this one after a transform (around its eight corners, transformed).
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine

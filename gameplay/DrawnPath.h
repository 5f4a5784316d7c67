#pragma once
// The path a finger draws for one walker of the path-drawing kinds: flat at the walker's height,
// its points at most MAX_DISTANCE apart (a jump is filled with evenly spaced points), because the
// walker or its kiss moves one point per frame and must never skip ground.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/StrokeRecorder.h"

class DrawnPath {
 public:
  static constexpr float MAX_DISTANCE = 0.075f;

  void Reset() { recorder_.Clear(); }
  // Adds a finger point with its height replaced by the walker's.
  void AddPoint(const glm::vec3& point, float height) { recorder_.Add({point.x, height, point.z}); }

  const std::vector<glm::vec3>& Points() const { return recorder_.Points(); }
  size_t size() const { return recorder_.Points().size(); }
  bool empty() const { return recorder_.Empty(); }
  const glm::vec3& operator[](size_t index) const { return recorder_.Points()[index]; }

 private:
  StrokeRecorder recorder_{StrokeRecorder::Settings{.maxSpacing = MAX_DISTANCE}};
};

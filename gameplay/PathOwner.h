#pragma once
// What the drawing phase of the path-drawing kinds needs of a courier or kisser: where its path
// starts, the colour it is painted in, and the path itself with the walker's place on it.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "gameplay/DrawnPath.h"

class PathOwner {
 public:
  virtual ~PathOwner() = default;

  DrawnPath Path;
  // The next path point to walk to.
  int pointIndex = 0;

  // The walker's current position: selection and the first path point are measured from it.
  virtual glm::vec3 PathStart() const = 0;
  virtual engine::Color PathColor() const = 0;

  bool HasPath() const { return !Path.empty(); }
  void ResetPath() {
    Path.Reset();
    pointIndex = 0;
  }
  void AddPoint(const glm::vec3& point) { Path.AddPoint(point, PathStart().y); }
  int PathLength() const { return static_cast<int>(Path.size()); }

  // One frame's move of something at from toward the path point at pointIndex: the critically
  // damped smoothing step whose smoothing time is the frame, starting at rest, which lands 3 / 6.8
  // of the way short of the point whatever the frame time.
  glm::vec3 SmoothTowardNextPoint(const glm::vec3& from) const {
    const glm::vec3 point = Path[static_cast<size_t>(pointIndex)];
    return point + (from - point) * (3.f / 6.8f);
  }
};

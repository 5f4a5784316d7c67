#pragma once
// The points of one finger stroke, as the drawing kinds keep them: a point closer than the minimum
// spacing to the last one kept is dropped (finger jitter), a jump longer than the maximum spacing
// is filled with evenly spaced points (paths walked one point per frame must not skip), and the
// stroke stops taking points at its maximum count. Smoothing, when set, lets each kept point trail
// the finger: the filtered finger moves the rest of the way (1 - smoothing) towards each new sample.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

class StrokeRecorder {
 public:
  struct Settings {
    float minSpacing = 0;  // 0 keeps every sample that moved
    float maxSpacing = 0;  // 0 never fills in
    size_t maxPoints = 0;  // 0 is no limit
    float smoothing = 0;   // in [0, 1): 0 follows the finger exactly
  };

  StrokeRecorder() = default;
  explicit StrokeRecorder(const Settings& settings);

  // Takes one finger sample; answers how many points the stroke gained (0 when the sample was too
  // close to the last point or the stroke is full).
  size_t Add(const glm::vec3& sample);
  void Clear();

  const std::vector<glm::vec3>& Points() const { return points_; }
  bool Empty() const { return points_.empty(); }
  bool Full() const { return settings_.maxPoints > 0 && points_.size() >= settings_.maxPoints; }
  // The length of the polyline through the points.
  float Length() const;
  // count points evenly spaced along the stroke, its first and last point included; a stroke of a
  // single point gives that point count times, an empty one nothing.
  std::vector<glm::vec3> Resampled(size_t count) const;

 private:
  Settings settings_;
  std::vector<glm::vec3> points_;
  glm::vec3 filtered_{0};
};

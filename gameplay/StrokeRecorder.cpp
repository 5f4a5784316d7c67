/*
 * Collects a stroke from raw samples, smoothing them and keeping the spacing of the stored points
 * within the settings. Add filters each sample and then skips, stores or subdivides the step to
 * it. Length and Resampled only read the stored points, so they can be called at any time during a
 * stroke.
 */
#include "gameplay/StrokeRecorder.h"

#include <algorithm>
#include <cmath>

namespace {

// A smoothing of 1 would freeze the stroke at its first point.
constexpr float kMaxSmoothing = 0.99f;

}  // namespace

StrokeRecorder::StrokeRecorder(const Settings& settings) : settings_(settings) {
  settings_.minSpacing = std::max(settings_.minSpacing, 0.f);
  settings_.maxSpacing = std::max(settings_.maxSpacing, 0.f);
  settings_.smoothing = std::clamp(settings_.smoothing, 0.f, kMaxSmoothing);
}

size_t StrokeRecorder::Add(const glm::vec3& sample) {
  if (Full()) return 0;
  if (points_.empty()) {
    filtered_ = sample;
    points_.push_back(sample);
    return 1;
  }
  // With a smoothing of 0.75, a sample 4 units away moves the filtered point by 1. It moves even
  // when no point is stored below, so small movements add up until they reach minSpacing.
  filtered_ += (sample - filtered_) * (1 - settings_.smoothing);
  const glm::vec3 last = points_.back();
  const float distance = glm::distance(filtered_, last);
  // The test against zero also rejects repeated points when minSpacing is 0.
  if (distance <= 0 || distance < settings_.minSpacing) return 0;
  const size_t before = points_.size();
  if (settings_.maxSpacing > 0 && distance > settings_.maxSpacing) {
    // A distance of 2.5 with a maxSpacing of 1 gives 3 equal steps of about 0.83; rounding down
    // would leave gaps above the limit.
    const int steps = static_cast<int>(std::ceil(distance / settings_.maxSpacing));
    for (int i = 1; i <= steps && !Full(); ++i)
      points_.push_back(last + (filtered_ - last) * (static_cast<float>(i) / static_cast<float>(steps)));
  } else {
    points_.push_back(filtered_);
  }
  return points_.size() - before;
}

// filtered_ needs no reset, as the first sample of the next stroke overwrites it.
void StrokeRecorder::Clear() { points_.clear(); }

float StrokeRecorder::Length() const {
  float length = 0;
  for (size_t i = 1; i < points_.size(); ++i) length += glm::distance(points_[i - 1], points_[i]);
  return length;
}

std::vector<glm::vec3> StrokeRecorder::Resampled(size_t count) const {
  if (count == 0 || points_.empty()) return {};
  const float length = Length();
  if (count == 1 || length <= 0) return std::vector<glm::vec3>(count, points_.front());
  std::vector<glm::vec3> resampled;
  resampled.reserve(count);
  resampled.push_back(points_.front());
  // Five points on a length of 10 lie 2.5 apart. The two ends are copied exactly, and the loop
  // places the points at 2.5, 5 and 7.5.
  const float step = length / static_cast<float>(count - 1);
  size_t segment = 1;
  float segmentStart = 0;  // the stroke length up to points_[segment - 1]
  for (size_t i = 1; i + 1 < count; ++i) {
    const float target = step * static_cast<float>(i);
    float segmentLength = glm::distance(points_[segment - 1], points_[segment]);
    // Targets only grow, so the search continues from the current segment. It stops at the last
    // one, even if rounding puts the target slightly past the end.
    while (segment + 1 < points_.size() && segmentStart + segmentLength < target) {
      segmentStart += segmentLength;
      ++segment;
      segmentLength = glm::distance(points_[segment - 1], points_[segment]);
    }
    const float t = segmentLength > 0 ? std::clamp((target - segmentStart) / segmentLength, 0.f, 1.f) : 0.f;
    resampled.push_back(points_[segment - 1] + (points_[segment] - points_[segment - 1]) * t);
  }
  resampled.push_back(points_.back());
  return resampled;
}

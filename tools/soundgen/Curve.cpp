/*
 * Checks the points once on construction, so At can search and interpolate them without checking
 * again.
 */
#include "tools/soundgen/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace SoundGen {

// Bypasses the checks below: a single linear point is always valid, even at zero or less.
Curve::Curve(double constant) : points_{{0.0, constant}}, shape_(Shape::LINEAR) {}

Curve::Curve(std::initializer_list<Point> points, Shape shape) : Curve(std::vector<Point>(points), shape) {}

Curve::Curve(std::vector<Point> points, Shape shape) : points_(std::move(points)), shape_(shape) {
  if (points_.empty()) {
    throw std::invalid_argument("a curve needs at least one point");
  }
  // Equal times pass, which allows a sudden jump in value.
  const bool ordered =
      std::is_sorted(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
  if (!ordered) {
    throw std::invalid_argument("curve points must be in time order");
  }
  if (shape_ == Shape::EXPONENTIAL &&
      std::any_of(points_.begin(), points_.end(), [](const Point& p) { return p.value <= 0.0; })) {
    throw std::invalid_argument("an exponential curve needs positive values");
  }
}

double Curve::At(double time) const {
  if (time <= points_.front().time) {
    return points_.front().value;
  }
  if (time >= points_.back().time) {
    return points_.back().value;
  }
  // The end checks above guarantee a point on each side, and a.time <= time < b.time keeps the
  // divisor above zero even where times repeat.
  const auto after =
      std::upper_bound(points_.begin(), points_.end(), time, [](double t, const Point& p) { return t < p.time; });
  const Point& b = *after;
  const Point& a = *(after - 1);
  const double fraction = (time - a.time) / (b.time - a.time);
  if (shape_ == Shape::EXPONENTIAL) {
    // Equal ratios in equal times: halfway from 100 to 400 gives 200, where a linear curve gives
    // 250.
    return a.value * std::pow(b.value / a.value, fraction);
  }
  return a.value + (b.value - a.value) * fraction;
}

}  // namespace SoundGen

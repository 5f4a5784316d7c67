#pragma once
// A value that changes over time, given as points joined by straight lines (or by exponential
// segments, which is how pitch and filter sweeps sound even to the ear).
#include <initializer_list>
#include <vector>

namespace SoundGen {

class Curve {
 public:
  enum class Shape { LINEAR, EXPONENTIAL };
  struct Point {
    double time;
    double value;
  };

  Curve(double constant);  // Implicit on purpose: a plain number in a recipe is a constant curve.
  Curve(std::initializer_list<Point> points, Shape shape = Shape::LINEAR);
  Curve(std::vector<Point> points, Shape shape = Shape::LINEAR);

  // Before the first point and after the last the curve holds its end values.
  double At(double time) const;

 private:
  std::vector<Point> points_;
  Shape shape_;
};

}  // namespace SoundGen

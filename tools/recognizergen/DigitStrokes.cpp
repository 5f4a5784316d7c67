/*
 * Turns a digit into a list of touch points: its control points are joined by a spline, then each
 * curve point is stretched, slanted and shaken as the style says. The random generator is seeded
 * from the style on every call, so repeated calls with the same digit and style give the same
 * points.
 */
#include "tools/recognizergen/DigitStrokes.h"

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

namespace RecognizerGen {
namespace {

using Controls = std::vector<glm::vec2>;

// Where a finger goes, in order, for each digit.
const std::array<Controls, kDigitCount>& DigitControls() {
  // The row's position is the digit it draws, and the order within a row is the drawing direction.
  static const std::array<Controls, kDigitCount> controls = {{
      {{50, 150}, {15, 120}, {5, 75}, {15, 25}, {50, 0}, {85, 25}, {95, 75}, {85, 120}, {50, 150}},
      {{50, 150}, {50, 100}, {50, 50}, {50, 0}},
      {{10, 120}, {35, 148}, {70, 145}, {88, 115}, {75, 80}, {40, 40}, {5, 0}, {50, 2}, {95, 0}},
      {{10, 130}, {45, 150}, {85, 130}, {80, 95}, {45, 78}, {85, 60}, {90, 25}, {50, 0}, {10, 15}},
      {{15, 150}, {8, 55}, {95, 55}, {75, 150}, {75, 0}},
      {{90, 150}, {20, 150}, {15, 85}, {55, 95}, {90, 65}, {85, 20}, {50, 0}, {10, 15}},
      {{80, 145}, {45, 140}, {15, 100}, {5, 50}, {20, 10}, {55, 0}, {85, 25}, {80, 60}, {50, 75}, {15, 55}},
      {{5, 150}, {95, 150}, {60, 80}, {35, 0}},
      {{85, 130}, {50, 150}, {15, 130}, {25, 95}, {75, 60}, {85, 20}, {50, 0}, {15, 20}, {25, 60}, {75, 95}, {85, 130}},
      {{85, 120}, {55, 150}, {20, 130}, {20, 95}, {55, 85}, {85, 110}, {85, 120}, {80, 60}, {70, 0}},
  }};
  return controls;
}

// A centripetal-free (uniform) Catmull-Rom curve through every control point.
std::vector<glm::vec2> SmoothCurve(std::span<const glm::vec2> controls, int samplesPerSegment) {
  std::vector<glm::vec2> curve;
  // Clamping repeats the end points, so the first and last segments have the neighbours the
  // formula needs. `controls` must not be empty.
  const auto at = [&](int i) { return controls[static_cast<size_t>(std::clamp(i, 0, int(controls.size()) - 1))]; };
  for (int segment = 0; segment + 1 < static_cast<int>(controls.size()); ++segment) {
    const glm::vec2 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    // t stops short of 1 because the next segment's t = 0 gives that same point; the last control
    // is appended after the loop. Four controls at 8 samples give 3 * 8 + 1 = 25 points.
    for (int s = 0; s < samplesPerSegment; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(samplesPerSegment);
      const float t2 = t * t, t3 = t2 * t;
      curve.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                              (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
  }
  curve.push_back(controls.back());
  return curve;
}

}  // namespace

std::vector<glm::vec2> DigitStroke(int digit, const StrokeStyle& style) {
  if (digit < 0 || digit >= kDigitCount) throw std::out_of_range("no stroke for the digit " + std::to_string(digit));
  if (style.samplesPerSegment < 1) throw std::invalid_argument("a stroke needs at least one sample per segment");
  std::mt19937 random(style.seed);
  // The distribution needs its lower bound not above its upper one, so jitter must not be
  // negative; 0 is allowed.
  std::uniform_real_distribution<float> shake(-style.jitter, style.jitter);
  std::vector<glm::vec2> stroke = SmoothCurve(DigitControls()[static_cast<size_t>(digit)], style.samplesPerSegment);
  for (glm::vec2& point : stroke) {
    // Stretches about the middle line x = 50, then leans by height. With aspect 0.9 and slant 0.2,
    // (90, 150) moves to x = 36 + 50 + 30 = 116, so a stroke may leave the box.
    point.x = (point.x - 50.0f) * style.aspect + 50.0f + style.slant * point.y;
    point += glm::vec2(shake(random), shake(random));
  }
  return stroke;
}

// The values are positional, in StrokeStyle's field order: slant, aspect, jitter, samples per
// segment, seed.
std::vector<StrokeStyle> TemplateStyles() {
  return {
      {0.0f, 1.0f, 1.0f, 8, 11},
      {0.2f, 0.9f, 1.5f, 6, 23},
      {-0.12f, 1.15f, 1.5f, 10, 37},
      {0.1f, 0.75f, 2.0f, 7, 41},
  };
}

}  // namespace RecognizerGen

#pragma once
// Hand-drawn-looking single strokes of the digits 0 to 9, as a finger would draw them on a phone:
// each digit is a few control points in a 100 x 150 box (y up) joined by a smooth curve, then
// slanted, stretched and shaken a little by its style. The gesture template file is made of them,
// and the tests draw other styles of the same digits to check that the file recognises them.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace RecognizerGen {

struct StrokeStyle {
  // Horizontal shift per unit of height (a forward lean is positive).
  float slant = 0;
  // Width over the digit's natural width.
  float aspect = 1;
  // Largest random offset of a point, in box units.
  float jitter = 0;
  // Curve points per control-point segment: how densely the touch screen sampled the finger.
  int samplesPerSegment = 8;
  std::uint32_t seed = 1;
};

constexpr int kDigitCount = 10;

std::vector<glm::vec2> DigitStroke(int digit, const StrokeStyle& style);

// The styles the shipped template file is drawn in, several per digit.
std::vector<StrokeStyle> TemplateStyles();

}  // namespace RecognizerGen

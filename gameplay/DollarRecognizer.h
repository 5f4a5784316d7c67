#pragma once
// A single-stroke gesture recognizer: a raw finger stroke is resampled, rotated to its indicative
// angle, scaled, centred and turned into a unit vector, then compared with every template by the
// closed-form optimal cosine distance (no search over rotations). The nearest template wins;
// there is no rejection threshold, so callers that need a minimum stroke size check it themselves.
//
// The scaling step multiplies each axis by its own extent over the reference size instead of
// stretching the stroke to a square, so a flat stroke keeps its flat axis near zero and needs no
// guard against dividing by it.
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

class DollarRecognizer {
 public:
  static constexpr int _kNormalizedPoints = 64;
  static constexpr float _kNormalizedSize = 256.0f;

  // One template, normalised once when built and never changed afterwards.
  class Unistroke {
   public:
    Unistroke(std::string name, std::span<const glm::vec2> rawPoints, int exampleIndex = 0);

    // How many templates of the same name came before this one.
    int ExampleIndex = 0;
    std::string Name;
    // The indicative angle of the resampled stroke before it was rotated, in radians.
    float Angle = 0;
    // x0, y0, x1, y1, ... of the normalised points, scaled to unit length; all matching uses.
    std::vector<float> Vector;

    std::span<const glm::vec2> Points() const { return _points; }

   private:
    std::vector<glm::vec2> _points;
  };

  struct Result {
    // Not owned; lives as long as the recognizer that returned it.
    const Unistroke* Match = nullptr;
    // 1 over the best distance: larger is better (infinite for a stroke identical to a template).
    float Score = 0;
    // The template's indicative angle minus the stroke's, in degrees.
    float Angle = 0;

    static Result None() { return {}; }
  };

  // Adds every template line of a library text ("name|x,y;x,y;...\n..."). A line without "|", or
  // a point without ",", throws std::runtime_error and ends the load; the lines before it stay.
  void InitData(std::string_view text);
  const Unistroke& SavePattern(std::string name, std::span<const glm::vec2> rawPoints);
  Result Recognize(std::span<const glm::vec2> rawPoints) const;
  // The distinct template names in order of first appearance.
  std::vector<std::string> EnumerateGestures() const;

  // The normalisation steps; those that change points do so in place.
  static std::vector<glm::vec2> resample(std::span<const glm::vec2> points, int count);
  static float pathLength(std::span<const glm::vec2> points);
  static glm::vec2 centroid(std::span<const glm::vec2> points);
  static float indicativeAngle(std::span<const glm::vec2> points);
  static void rotateBy(std::span<glm::vec2> points, float radians);
  static engine::Rect boundingBox(std::span<const glm::vec2> points);
  static void scaleTo(std::span<glm::vec2> points, float size);
  static void translateTo(std::span<glm::vec2> points, glm::vec2 target);
  static std::vector<float> vectorize(std::span<const glm::vec2> points);
  // Not a number when the vectors differ in length, so such a template never wins.
  static float optimalCosineDistance(std::span<const float> templateVector, std::span<const float> strokeVector);

 private:
  // The cosine of the angle between the two vectors at the template's best rotation; not a number
  // when they differ in length.
  static float OptimalCosine(std::span<const float> templateVector, std::span<const float> strokeVector);

  // A deque keeps every template where it is, so results may point at them while the library grows.
  std::deque<Unistroke> _library;
  std::unordered_map<std::string, std::vector<int>> _libraryIndex;
};

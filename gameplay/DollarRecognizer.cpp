/*
 * Recognises a drawn stroke by comparing it with stored templates as vectors of unit length.
 * InitData parses template text and SavePattern stores each entry, whose constructor runs the same
 * Prepare steps that Recognize applies to the stroke; the two are comparable only because these
 * steps are identical. Recognize then scans _library in order and reports the closest entry, so
 * templates have to be loaded before it is called.
 */
#include "gameplay/DollarRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "gameplay/RecognizerData.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

struct PreparedStroke {
  std::vector<glm::vec2> points;
  float angle = 0;
  std::vector<float> vector;
};

// The five steps every template and every stroke goes through.
PreparedStroke Prepare(std::span<const glm::vec2> rawPoints) {
  PreparedStroke stroke;
  // Vectors of different lengths never match, so every stroke has to reach the same number of
  // points. An empty stroke stays empty and therefore fits no full template.
  stroke.points = DollarRecognizer::resample(rawPoints, DollarRecognizer::_kNormalizedPoints);
  stroke.angle = DollarRecognizer::indicativeAngle(stroke.points);
  // Turning back by the stroke's own angle lets strokes drawn at different tilts line up. The
  // angle is kept because Recognize reports the difference.
  DollarRecognizer::rotateBy(stroke.points, -stroke.angle);
  DollarRecognizer::scaleTo(stroke.points, DollarRecognizer::_kNormalizedSize);
  DollarRecognizer::translateTo(stroke.points, {0, 0});
  stroke.vector = DollarRecognizer::vectorize(stroke.points);
  return stroke;
}

// Empty pieces are kept: "a;b;" gives "a", "b" and "". InitData skips empty lines, but a trailing
// ';' within a line yields a point without a comma and throws.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

DollarRecognizer::Unistroke::Unistroke(std::string name, std::span<const glm::vec2> rawPoints, int exampleIndex)
    : ExampleIndex(exampleIndex), Name(std::move(name)) {
  PreparedStroke stroke = Prepare(rawPoints);
  _points = std::move(stroke.points);
  Angle = stroke.angle;
  Vector = std::move(stroke.vector);
}

// Each line reads name|x,y;x,y and so on. Lines are saved as they are parsed, so the templates
// before a malformed line stay in the library when it throws.
void DollarRecognizer::InitData(std::string_view text) {
  for (std::string_view line : Split(text, '\n')) {
    if (line.empty()) continue;
    const size_t bar = line.find('|');
    if (bar == std::string_view::npos)
      throw std::runtime_error("gesture template line without '|': \"" + std::string(line) + "\"");
    std::vector<glm::vec2> points;
    for (std::string_view point : Split(line.substr(bar + 1), ';')) {
      const size_t comma = point.find(',');
      if (comma == std::string_view::npos)
        throw std::runtime_error("gesture template point without ',': \"" + std::string(point) + "\"");
      const std::string_view y = point.substr(comma + 1);
      // Anything after a second comma is dropped: "3,4,0" gives the point (3, 4).
      points.emplace_back(RecognizerData::ParseNumber(point.substr(0, comma)),
                          RecognizerData::ParseNumber(y.substr(0, y.find(','))));
    }
    SavePattern(std::string(line.substr(0, bar)), points);
  }
}

const DollarRecognizer::Unistroke& DollarRecognizer::SavePattern(std::string name,
                                                                 std::span<const glm::vec2> rawPoints) {
  // _libraryIndex holds positions in _library, so the two must grow together. The example index is
  // the number of templates already saved under the name, starting at 0. The name is moved only at
  // the end, after the lookup has used it.
  std::vector<int>& positions = _libraryIndex[name];
  const int exampleIndex = static_cast<int>(positions.size());
  positions.push_back(static_cast<int>(_library.size()));
  return _library.emplace_back(std::move(name), rawPoints, exampleIndex);
}

DollarRecognizer::Result DollarRecognizer::Recognize(std::span<const glm::vec2> rawPoints) const {
  const PreparedStroke stroke = Prepare(rawPoints);
  // The distance falls as the cosine at the best rotation rises, so templates are compared by that
  // cosine and only the winner's is turned into a distance. Not a number fails the comparison, so it
  // never wins; ties keep the earlier template.
  float bestCosine = -std::numeric_limits<float>::infinity();
  const Unistroke* best = nullptr;
  for (const Unistroke& candidate : _library) {
    const float cosine = OptimalCosine(candidate.Vector, stroke.vector);
    if (cosine > bestCosine) {
      bestCosine = cosine;
      best = &candidate;
    }
  }
  // Reached with an empty library or when no comparison gave a number, as for a stroke whose
  // points all coincide.
  if (!best) return Result::None();
  // The score is the inverse of the remaining angle in radians: a cosine of 0.995 leaves about 0.1
  // and scores about 10, and a cosine of exactly 1 scores infinity. The turn is in degrees and is
  // not wrapped to half a circle.
  return {best, 1.0f / std::acos(bestCosine), (best->Angle - stroke.angle) * kRadiansToDegrees};
}

// Names come in the order they were first saved, once each, however many examples they have.
std::vector<std::string> DollarRecognizer::EnumerateGestures() const {
  std::vector<std::string> names;
  for (const Unistroke& candidate : _library)
    if (std::find(names.begin(), names.end(), candidate.Name) == names.end()) names.push_back(candidate.Name);
  return names;
}

// Walks the path and emits a point after every interval, carrying the leftover distance around
// corners. For (0,0), (4,0), (4,2) and count 3 the interval is 3: the first emitted point is
// (3,0), 1 is carried past the corner, and the next is (4,2).
std::vector<glm::vec2> DollarRecognizer::resample(std::span<const glm::vec2> points, int count) {
  std::vector<glm::vec2> output;
  if (points.empty() || count <= 0) return output;
  const float interval = pathLength(points) / static_cast<float>(count - 1);
  float accumulated = 0;
  glm::vec2 previous = points.front();
  output.push_back(previous);
  // The output never grows past the wanted count: with points a few float steps apart an emitted
  // point can land on the previous one and the segment would never get shorter.
  for (size_t i = 1; i < points.size() && static_cast<int>(output.size()) < count; ++i) {
    const glm::vec2 current = points[i];
    float length = glm::distance(previous, current);
    while (accumulated + length >= interval && static_cast<int>(output.size()) < count) {
      const glm::vec2 emitted = previous + ((interval - accumulated) / length) * (current - previous);
      output.push_back(emitted);
      // The rest of the segment is measured again from the emitted point, since one long segment
      // can hold many of them.
      previous = emitted;
      accumulated = 0;
      length = glm::distance(previous, current);
    }
    accumulated += length;
    previous = current;
  }
  // Rounding can leave the walk just short of the last interval, and the stroke's end fills that
  // place.
  if (static_cast<int>(output.size()) < count) output.push_back(points.back());
  return output;
}

float DollarRecognizer::pathLength(std::span<const glm::vec2> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

// Divides by the number of points, so callers rule out an empty span first.
glm::vec2 DollarRecognizer::centroid(std::span<const glm::vec2> points) {
  glm::vec2 sum{0, 0};
  for (const glm::vec2& point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

// The direction in radians from the first point to the centroid: for (0,0) and (2,2) the centroid
// is (1,1) and the angle is a quarter of pi.
float DollarRecognizer::indicativeAngle(std::span<const glm::vec2> points) {
  if (points.empty()) return 0;
  const glm::vec2 centre = centroid(points);
  return std::atan2(centre.y - points.front().y, centre.x - points.front().x);
}

// Turns counterclockwise for positive radians and leaves the centroid where it was.
void DollarRecognizer::rotateBy(std::span<glm::vec2> points, float radians) {
  if (points.empty()) return;
  const glm::vec2 centre = centroid(points);
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  for (glm::vec2& point : points) {
    const glm::vec2 d = point - centre;
    point = {d.x * cos - d.y * sin + centre.x, d.x * sin + d.y * cos + centre.y};
  }
}

engine::Rect DollarRecognizer::boundingBox(std::span<const glm::vec2> points) {
  if (points.empty()) return {};
  glm::vec2 min = points.front();
  glm::vec2 max = points.front();
  for (const glm::vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return engine::Rect::MinMax(min, max);
}

void DollarRecognizer::scaleTo(std::span<glm::vec2> points, float size) {
  const engine::Rect box = boundingBox(points);
  for (glm::vec2& point : points) point *= glm::vec2(box.width / size, box.height / size);
}

void DollarRecognizer::translateTo(std::span<glm::vec2> points, glm::vec2 target) {
  if (points.empty()) return;
  const glm::vec2 offset = target - centroid(points);
  for (glm::vec2& point : points) point += offset;
}

// Interleaves x and y and divides by the overall length, so a dot product of two results is a
// cosine. Points (3,0) and (0,4) have length 5 and give 0.6, 0, 0, 0.8.
std::vector<float> DollarRecognizer::vectorize(std::span<const glm::vec2> points) {
  float sum = 0;
  for (const glm::vec2& point : points) sum += point.x * point.x + point.y * point.y;
  const float magnitude = std::sqrt(sum);
  std::vector<float> vector;
  vector.reserve(points.size() * 2);
  for (const glm::vec2& point : points) {
    vector.push_back(point.x / magnitude);
    vector.push_back(point.y / magnitude);
  }
  return vector;
}

float DollarRecognizer::optimalCosineDistance(std::span<const float> templateVector,
                                              std::span<const float> strokeVector) {
  return std::acos(OptimalCosine(templateVector, strokeVector));
}

float DollarRecognizer::OptimalCosine(std::span<const float> templateVector, std::span<const float> strokeVector) {
  // Not a number, unlike any real cosine, loses every comparison in Recognize.
  if (templateVector.size() != strokeVector.size()) return std::numeric_limits<float>::quiet_NaN();
  float a = 0;
  float b = 0;
  // a sums the dot products of matching points and b their cross products, which together give the
  // best rotation without trying angles. Template (1,0) against stroke (0,1) has a = 0 and b = 1,
  // a cosine of 1, so a quarter turn still matches fully; stroke (-1,0) has a = -1 and gives -1,
  // so a half turn does not.
  for (size_t i = 0; i + 1 < templateVector.size(); i += 2) {
    a += templateVector[i] * strokeVector[i] + templateVector[i + 1] * strokeVector[i + 1];
    b += templateVector[i] * strokeVector[i + 1] - templateVector[i + 1] * strokeVector[i];
  }
  // a cos(angle) + b sin(angle) at angle = atan(b / a) is sqrt(a² + b²) with the sign of a; written
  // so, two orthogonal vectors (a = b = 0) give 0 instead of 0 / 0, and no trigonometry is needed.
  // Rounding can carry the cosine of two identical strokes just past 1, where acos is not a number.
  const float cosine = std::copysign(std::sqrt(a * a + b * b), a == 0 ? 1.0f : a);
  return std::clamp(cosine, -1.0f, 1.0f);
}

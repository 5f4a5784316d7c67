#pragma once
// One animated property of one object at or below the animator's: keys of time and value, sampled
// between them. In files a key is [time, value] with value a number or an array of two to four
// numbers ([0.25, [1, 1, 1]] for a scale); all keys of a curve give the same number of values and
// come in time order. Two keys at one time make an instant jump.
//
// {"path": "Panel/Title", "property": "position.y", "interpolation": "smooth",
//  "keys": [[0, -40], [0.3, 0]]}
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Reflection.h"

namespace engine {

template <class T>
struct JsonCodec;

struct AnimationKey {
  float time = 0;
  glm::vec4 value{0};
  int size = 1;  // how many values the key gives
};

// "linear" (default), "constant" (hold each key until the next) or "smooth" (ease in and out).
enum class CurveInterpolation { Linear, Constant, Smooth };

struct AnimationCurve {
  OSTRAK_RECORD(AnimationCurve)

  // Names from the animator's object down to the animated one, separated by '/'; "" is the
  // animator's own object.
  std::string path;
  std::string property;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  std::vector<AnimationKey> keys;

  int width() const { return keys.empty() ? 0 : keys.front().size; }
  // Before the first key the first value, after the last the last. Stepped values hold each key.
  glm::vec4 Sample(float time, bool stepped) const;
};

template <>
struct JsonCodec<AnimationKey> {
  static void Read(AnimationKey& out, const Json& value, ReadContext& context);
  static void Write(const AnimationKey& in, Json& value, WriteContext& context);
};

template <>
struct JsonCodec<CurveInterpolation> {
  static void Read(CurveInterpolation& out, const Json& value, ReadContext& context);
  static void Write(const CurveInterpolation& in, Json& value, WriteContext& context);
};

// Reads the members, then checks that the keys fit together.
template <>
struct JsonCodec<AnimationCurve> {
  static void Read(AnimationCurve& out, const Json& value, ReadContext& context);
  static void Write(const AnimationCurve& in, Json& value, WriteContext& context);
};

}  // namespace engine

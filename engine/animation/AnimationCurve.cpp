/*
 * Samples a curve at a given time and converts curves, their keys and their interpolation to and
 * from JSON. The rules are enforced on reading: a curve has at least one key, its keys give equal
 * numbers of values, and their times never go backwards. Sample relies on that order for its
 * binary search, and width() on the equal sizes.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <array>

#include <glm/glm.hpp>

#include "engine/animation/NamedEnumCodec.h"

namespace engine {
namespace {

// Reading and writing share this table, so a new interpolation needs its name here and a larger
// array size.
constexpr std::array<EnumName<CurveInterpolation>, 3> kInterpolationNames{{
    {CurveInterpolation::Linear, "linear"},
    {CurveInterpolation::Constant, "constant"},
    {CurveInterpolation::Smooth, "smooth"},
}};

[[noreturn]] void ThrowKeyShape(const Json& value) {
  throw FieldError("", "expected a key [time, value] with a number or 2 to 4 numbers as value, found " + value.dump());
}

}  // namespace

OSTRAK_REGISTER(AnimationCurve, "AnimationCurve") {
  type.Field("path", &AnimationCurve::path);
  type.Field("property", &AnimationCurve::property);
  type.Field("interpolation", &AnimationCurve::interpolation);
  type.Field("keys", &AnimationCurve::keys);
}

glm::vec4 AnimationCurve::Sample(float time, bool stepped) const {
  if (keys.empty()) return glm::vec4(0);
  if (time <= keys.front().time) return keys.front().value;
  // Past these two returns, time lies strictly between the first and the last key, so the search
  // below finds a key that is neither the first one nor the end.
  if (time >= keys.back().time) return keys.back().value;
  // The first key after time; the one before it is where the span starts (the later one of keys
  // sharing a time, which makes their jump instant).
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& key) { return t < key.time; });
  const AnimationKey& from = *(after - 1);
  const AnimationKey& to = *after;
  if (stepped || interpolation == CurveInterpolation::Constant) return from.value;
  // to.time is above time and from.time is not, so the divisor is never 0. With keys [0, -40] and
  // [0.3, 0], time 0.075 gives u = 0.25 and a linear value of -30; smoothing turns u into 0.15625
  // and the value into -33.75.
  float u = (time - from.time) / (to.time - from.time);
  if (interpolation == CurveInterpolation::Smooth) u = u * u * (3 - 2 * u);
  return glm::mix(from.value, to.value, u);
}

void JsonCodec<AnimationKey>::Read(AnimationKey& out, const Json& value, ReadContext&) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number()) ThrowKeyShape(value);
  // Filled locally and copied out last, so a malformed key leaves out unchanged.
  AnimationKey key;
  key.time = value[0].get<float>();
  const Json& v = value[1];
  if (v.is_number()) {
    key.value = glm::vec4(v.get<float>(), 0, 0, 0);
    key.size = 1;
  } else if (v.is_array() && v.size() >= 2 && v.size() <= 4) {
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) ThrowKeyShape(value);
      key.value[static_cast<int>(i)] = v[i].get<float>();
    }
    key.size = static_cast<int>(v.size());
  } else {
    ThrowKeyShape(value);
  }
  out = key;
}

void JsonCodec<AnimationKey>::Write(const AnimationKey& in, Json& value, WriteContext&) {
  Json v;
  // A single value is written bare because Read refuses an array of one number.
  if (in.size == 1) {
    v = in.value.x;
  } else {
    v = Json::array();
    for (int i = 0; i < in.size; ++i) v.push_back(in.value[i]);
  }
  value = Json::array({in.time, std::move(v)});
}

void JsonCodec<CurveInterpolation>::Read(CurveInterpolation& out, const Json& value, ReadContext&) {
  ReadNamedEnum<CurveInterpolation>(out, value, kInterpolationNames, "interpolation");
}

void JsonCodec<CurveInterpolation>::Write(const CurveInterpolation& in, Json& value, WriteContext&) {
  WriteNamedEnum<CurveInterpolation>(in, value, kInterpolationNames);
}

void JsonCodec<AnimationCurve>::Read(AnimationCurve& out, const Json& value, ReadContext& context) {
  if (!value.is_object()) ThrowFieldTypeError("an object", value);
  AnimationCurve curve;
  ReadRecordFields(AnimationCurve::StaticType(), &curve, value, context);
  if (curve.property.empty()) throw FieldError("property", "a curve needs the name of the property it drives");
  if (curve.keys.empty()) throw FieldError("keys", "a curve needs at least one key");
  for (size_t i = 1; i < curve.keys.size(); ++i) {
    const std::string where = "keys[" + std::to_string(i) + "]";
    if (curve.keys[i].size != curve.keys[0].size)
      throw FieldError(where, "gives " + std::to_string(curve.keys[i].size) + " values where the first key gives " +
                                  std::to_string(curve.keys[0].size));
    // Equal times pass, since an instant jump needs them; times 0, 0.3, 0.2 fail at keys[2].
    if (curve.keys[i].time < curve.keys[i - 1].time) throw FieldError(where, "comes before the key ahead of it");
  }
  out = std::move(curve);
}

void JsonCodec<AnimationCurve>::Write(const AnimationCurve& in, Json& value, WriteContext& context) {
  value = Json::object();
  WriteRecordFields(AnimationCurve::StaticType(), &in, value, context);
}

}  // namespace engine

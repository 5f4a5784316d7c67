/*
 * Maps progress to an eased value, one closed formula per curve, with no state. t is clamped
 * first, so early or late callers get the end values. Between the ends the back and elastic curves
 * leave the range 0 to 1, so a value driven by them passes its start or goal for a moment.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;

// Four parabolas joined where they reach 1. As n equals d * d, the second one gives 0.5 * 0.5 +
// 0.75 = 1 at its edge t = 2 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  const auto arc = [&](float centre, float floor) {
    const float u = t - centre / d;
    return n * u * u + floor;
  };
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) return arc(1.5f, 0.75f);
  if (t < 2.5f / d) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float pi = glm::pi<float>();
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.f * t * t * t : (t - 1.f) * (2.f * t - 2.f) * (2.f * t - 2.f) + 1.f;
    case Ease::InSine:
      return 1.f - std::cos(t * pi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * pi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1.f) * 0.5f;
    case Ease::InBack:
      return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.f;
      return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
      if (t < 0.5f) return (2.f * t) * (2.f * t) * ((s + 1.f) * 2.f * t - s) * 0.5f;
      const float u = 2.f * t - 2.f;
      return (u * u * ((s + 1.f) * u + s) + 2.f) * 0.5f;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic: {
      // At t = 1 the formula gives about 1.0005, so the ends are returned as they are.
      if (t == 0.f || t == 1.f) return t;
      return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * pi / 3.f)) + 1.f;
    }
  }
  return t;
}

}  // namespace engine

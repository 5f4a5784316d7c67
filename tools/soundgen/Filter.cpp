/*
 * Splits a signal into low, band and high parts with a two-integrator loop solved once per sample.
 * The coefficients are recomputed on each call, which lets the cutoff move freely. Both states
 * carry over between calls, so samples must arrive in order and each signal needs its own filter.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

StateVariableFilter::Output StateVariableFilter::Process(double input, double cutoffHz, double q) {
  // The upper limit keeps the tangent's argument below pi/2, where it would blow up.
  const double limited = std::clamp(cutoffHz, 10.0, SAMPLE_RATE * 0.45);
  const double g = std::tan(std::numbers::pi * limited / SAMPLE_RATE);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state2_;
  const double v1 = a1 * state1_ + a2 * v3;
  const double v2 = state2_ + a2 * state1_ + a3 * v3;
  state1_ = 2.0 * v1 - state1_;
  state2_ = 2.0 * v2 - state2_;
  // Scaling the band by k holds its peak at one whatever q is, and the three outputs sum to the
  // input.
  return {v2, k * v1, input - k * v1 - v2};
}

double StateVariableFilter::Process(double input, FilterMode mode, double cutoffHz, double q) {
  const Output out = Process(input, cutoffHz, q);
  switch (mode) {
    case FilterMode::LOW_PASS:
      return out.low;
    case FilterMode::BAND_PASS:
      return out.band;
    case FilterMode::HIGH_PASS:
      return out.high;
  }
  return out.low;
}

Signal Filtered(const Signal& input, FilterMode mode, const Curve& cutoff, double q) {
  StateVariableFilter filter;
  Signal out(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    out[i] = static_cast<float>(filter.Process(input[i], mode, cutoff.At(TimeOfSample(i)), q));
  }
  return out;
}

}  // namespace SoundGen

/*
 * Multiplies a signal in place by a level computed for each sample from its index, using
 * TimeOfSample. Nothing is remembered between calls, so shapes can be stacked and their levels
 * multiply. The length never changes, so the caller must render enough samples for the tail.
 */
#include "tools/soundgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {
namespace {

double AdsrLevelAt(const Adsr& adsr, double gateSeconds, double time) {
  const auto gateLevel = [&adsr](double t) {
    // A zero attack or decay fails its comparison and its division is skipped, but release must be
    // above zero.
    if (t < adsr.attack) {
      return t / adsr.attack;
    }
    if (t < adsr.attack + adsr.decay) {
      return 1.0 - (1.0 - adsr.sustain) * (t - adsr.attack) / adsr.decay;
    }
    return adsr.sustain;
  };
  if (time < gateSeconds) {
    return gateLevel(time);
  }
  // The release starts from wherever the gate left off, even mid-attack, so short notes do not jump.
  const double released = (time - gateSeconds) / adsr.release;
  // With attack 0.1, gate 0.05 and release 0.2, the gate closes at level 0.5, and at time 0.15 the
  // level is 0.25.
  return released >= 1.0 ? 0.0 : gateLevel(gateSeconds) * (1.0 - released);
}

}  // namespace

void ApplyAdsr(Signal& signal, const Adsr& adsr, double gateSeconds) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= static_cast<float>(AdsrLevelAt(adsr, gateSeconds, TimeOfSample(i)));
  }
}

void ApplyStrike(Signal& signal, double attack, double decaySeconds) {
  // At least one sample, so sample 0 is silent even when the attack rounds to nothing.
  const std::size_t attackSamples = std::max<std::size_t>(1, SampleCount(attack));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    double level = 1.0;
    if (i < attackSamples) {
      level = static_cast<double>(i) / static_cast<double>(attackSamples);
    } else {
      level = std::exp(-TimeOfSample(i - attackSamples) / decaySeconds);
    }
    signal[i] *= static_cast<float>(level);
  }
}

void ApplyAttack(Signal& signal, double attack) {
  // A signal shorter than the attack gets a steeper ramp that still climbs nearly to full level.
  const std::size_t attackSamples = std::min(signal.size(), SampleCount(attack));
  for (std::size_t i = 0; i < attackSamples; ++i) {
    signal[i] *= static_cast<float>(i) / static_cast<float>(attackSamples);
  }
}

void ApplyGain(Signal& signal, const Curve& gain) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= static_cast<float>(gain.At(TimeOfSample(i)));
  }
}

}  // namespace SoundGen

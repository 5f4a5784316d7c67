#pragma once
// Mixer levels in decibels: 0 dB is full volume, −80 dB and below is silence.
#include <algorithm>
#include <cmath>

namespace engine::audio {

inline constexpr float kSilenceDecibels = -80;

inline float DecibelsToLinear(float decibels) {
  return decibels <= kSilenceDecibels ? 0.f : std::pow(10.f, decibels / 20.f);
}

inline float LinearToDecibels(float linear) {
  return linear <= 0 ? kSilenceDecibels : std::max(kSilenceDecibels, 20.f * std::log10(linear));
}

}  // namespace engine::audio

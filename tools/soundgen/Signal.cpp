/*
 * Implements the buffer arithmetic that the synthesis code builds on. Times in seconds pass
 * through SampleCount, so lengths and positions round the same way, and the editing functions
 * change the buffer they are given.
 */
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

// Rounds to the nearest sample: 0.002 s is 88.2, so 88. Negative times give 0 rather than wrapping
// to a huge unsigned count.
std::size_t SampleCount(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double DurationOf(const Signal& signal) { return static_cast<double>(signal.size()) / SAMPLE_RATE; }

double TimeOfSample(std::size_t index) { return static_cast<double>(index) / SAMPLE_RATE; }

void MixInto(Signal& target, const Signal& source, double atSeconds, float gain) {
  const std::size_t offset = SampleCount(atSeconds);
  if (target.size() < offset + source.size()) {
    target.resize(offset + source.size(), 0.0f);
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    target[offset + i] += source[i] * gain;
  }
}

void MixIntoLoop(Signal& loop, const Signal& source, std::size_t atSample, float gain) {
  // An empty loop would make the modulo below divide by zero.
  if (loop.empty()) {
    return;
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    loop[(atSample + i) % loop.size()] += source[i] * gain;
  }
}

void Append(Signal& target, const Signal& tail) { target.insert(target.end(), tail.begin(), tail.end()); }

float PeakOf(const Signal& signal) {
  float peak = 0.0f;
  for (float sample : signal) {
    peak = std::max(peak, std::fabs(sample));
  }
  return peak;
}

void ScaleToPeak(Signal& signal, float peak) {
  const float current = PeakOf(signal);
  // Silence has no peak to scale from and stays as it is.
  if (current <= 0.0f) {
    return;
  }
  const float gain = peak / current;
  for (float& sample : signal) {
    sample *= gain;
  }
}

void Trim(Signal& signal, double seconds, double fadeOutSeconds) {
  // Resized first, so that the fade is measured back from the new end.
  signal.resize(SampleCount(seconds), 0.0f);
  FadeEdges(signal, 0.0, fadeOutSeconds);
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t size = signal.size();
  // Each fade is limited to the signal's length; in a very short signal the two overlap and
  // multiply.
  const std::size_t fadeIn = std::min(SampleCount(fadeInSeconds), size);
  const std::size_t fadeOut = std::min(SampleCount(fadeOutSeconds), size);
  for (std::size_t i = 0; i < fadeIn; ++i) {
    signal[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  // The last sample lands exactly on zero.
  for (std::size_t i = 0; i < fadeOut; ++i) {
    signal[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

}  // namespace SoundGen

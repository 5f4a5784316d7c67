#include "tools/soundgen/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/soundgen/Random.h"

namespace SoundGen {

Signal WhiteNoise(double seconds, std::uint64_t seed) {
  Random random(seed);
  Signal out(SampleCount(seconds));
  for (float& sample : out) {
    sample = random.Bipolar();
  }
  return out;
}

Signal PluckedString(double frequency, double seconds, double brightness, std::uint64_t seed) {
  const double blend = 0.5 + 0.49 * std::clamp(brightness, 0.0, 1.0);
  // Each value is made from the one written a line's length ago and the one after it, so a trip
  // round the loop is the line length less (1 - blend) samples, plus an all-pass stage that makes
  // up the fraction of a sample so the string is in tune. The all-pass is kept between 0.1 and
  // 1.1 samples, where it behaves.
  const double period = SAMPLE_RATE / frequency + (1.0 - blend);
  const auto length = std::max<std::size_t>(2, static_cast<std::size_t>(period - 0.1));
  const double fraction = period - static_cast<double>(length);
  const double allpass = (1.0 - fraction) / (1.0 + fraction);

  Random random(seed);
  std::vector<double> line(length);
  double smoothed = 0.0;
  for (double& value : line) {
    // A slightly low-passed burst gives a rounder, less wiry pluck.
    smoothed = 0.5 * smoothed + 0.5 * random.Bipolar();
    value = smoothed;
  }
  double mean = 0.0;
  for (double value : line) {
    mean += value;
  }
  mean /= static_cast<double>(length);
  for (double& value : line) {
    value -= mean;  // No offset, so the ringing dies away towards zero.
  }

  Signal out(SampleCount(seconds));
  std::size_t position = 0;
  double previousIn = 0.0;
  double previousOut = 0.0;
  for (float& sample : out) {
    const double current = line[position];
    const double next = line[(position + 1) % length];
    const double damped = 0.996 * (blend * current + (1.0 - blend) * next);
    const double tuned = allpass * damped + previousIn - allpass * previousOut;
    previousIn = damped;
    previousOut = tuned;
    line[position] = tuned;
    sample = static_cast<float>(current);
    position = (position + 1) % length;
  }
  return out;
}

}  // namespace SoundGen

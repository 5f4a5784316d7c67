/*
 * Generates pitched sound sample by sample in two ways. RenderTone steps a phase through one cycle
 * after another and asks WaveAt for the value there, with PolyBlep rounding off the jumps.
 * RenderPartials instead adds up decaying sines. Neither normalises its result, so summed partials
 * can exceed full scale.
 */
#include "tools/soundgen/Oscillator.h"

#include <cmath>
#include <numbers>

namespace SoundGen {
namespace {

// Smooths the jump of a saw or square over one sample, which removes most aliasing.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double WaveAt(Waveform waveform, double phase, double increment) {
  switch (waveform) {
    case Waveform::SINE:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::TRIANGLE:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Waveform::SQUARE: {
      double value = phase < 0.5 ? 1.0 : -1.0;
      value += PolyBlep(phase, increment);
      // Shifting by half a cycle brings the falling edge at 0.5 onto the wrap, where PolyBlep
      // works; it is subtracted because this edge goes down.
      value -= PolyBlep(std::fmod(phase + 0.5, 1.0), increment);
      return value;
    }
    case Waveform::SAW:
      return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
  }
  return 0.0;
}

}  // namespace

Signal RenderTone(const ToneSettings& tone) {
  Signal out(SampleCount(tone.seconds));
  double phase = tone.startPhase - std::floor(tone.startPhase);
  double vibratoPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = TimeOfSample(i);
    const double vibrato = 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoPhase);
    const double increment = tone.frequency.At(time) * vibrato / SAMPLE_RATE;
    out[i] = static_cast<float>(WaveAt(tone.waveform, phase, increment));
    // Adding up increments, rather than multiplying time by frequency, keeps the wave continuous
    // while the pitch glides or wobbles.
    phase += increment;
    phase -= std::floor(phase);
    vibratoPhase += tone.vibratoRate / SAMPLE_RATE;
  }
  return out;
}

Signal RenderPartials(double frequency, double seconds, std::initializer_list<Partial> partials) {
  Signal out(SampleCount(seconds), 0.0f);
  for (const Partial& partial : partials) {
    const double partialFrequency = frequency * partial.ratio;
    if (partialFrequency >= SAMPLE_RATE * 0.45) {
      continue;  // Above what the file can carry; it would fold back as a false tone.
    }
    const double step = 2.0 * std::numbers::pi * partialFrequency / SAMPLE_RATE;
    // Multiplying by this once per sample brings the level to 1/e after decaySeconds.
    const double decayPerSample = std::exp(-1.0 / (partial.decaySeconds * SAMPLE_RATE));
    double level = partial.level;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(level * std::sin(step * static_cast<double>(i)));
      level *= decayPerSample;
    }
  }
  return out;
}

}  // namespace SoundGen

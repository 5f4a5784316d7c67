#include "tools/soundgen/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Random.h"

namespace SoundGen {
namespace {

constexpr std::array<double, 4> FORMANT_BANDWIDTHS{80.0, 100.0, 140.0, 220.0};

// Rosenberg glottal flow: a smooth opening over 40% of the cycle, a quicker closing over 16%,
// then closed. The voice radiates its derivative, whose harmonics fall away as a real voice's do.
double GlottalFlow(double phase) {
  constexpr double opening = 0.4;
  constexpr double closing = 0.16;
  if (phase < opening) {
    return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / opening));
  }
  if (phase < opening + closing) {
    return std::cos(0.5 * std::numbers::pi * (phase - opening) / closing);
  }
  return 0.0;
}

Formants VowelAt(const std::vector<VowelKey>& keys, double time) {
  if (keys.size() == 1 || time <= keys.front().time) {
    return keys.front().vowel;
  }
  if (time >= keys.back().time) {
    return keys.back().vowel;
  }
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](double t, const VowelKey& key) { return t < key.time; });
  const VowelKey& b = *after;
  const VowelKey& a = *(after - 1);
  const double f = (time - a.time) / (b.time - a.time);
  const auto mix = [f](double x, double y) { return x + (y - x) * f; };
  return {mix(a.vowel.f1, b.vowel.f1), mix(a.vowel.f2, b.vowel.f2), mix(a.vowel.f3, b.vowel.f3),
          mix(a.vowel.f4, b.vowel.f4), mix(a.vowel.g1, b.vowel.g1), mix(a.vowel.g2, b.vowel.g2),
          mix(a.vowel.g3, b.vowel.g3), mix(a.vowel.g4, b.vowel.g4)};
}

}  // namespace

Signal RenderVoice(const VoiceSettings& voice) {
  Random random(voice.seed);
  std::array<StateVariableFilter, 4> resonators;
  Signal out(SampleCount(voice.seconds));

  double phase = 0.0;
  double previousFlow = 0.0;
  double vibratoPhase = 0.0;
  double jitter = 0.0;
  double shimmer = 1.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = TimeOfSample(i);
    const double vibrato = 1.0 + voice.vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoPhase);
    const double frequency = voice.pitch.At(time) * vibrato * (1.0 + jitter);
    const double increment = frequency / SAMPLE_RATE;

    const double flow = GlottalFlow(phase);
    // Scaling the derivative by the cycle length keeps high and low voices equally loud.
    const double pulse = (flow - previousFlow) / increment * 0.15 * shimmer;
    previousFlow = flow;
    phase += increment;
    if (phase >= 1.0) {
      phase -= 1.0;
      // A gruff voice wobbles a little from one cycle to the next.
      jitter = voice.roughness * 0.04 * random.Bipolar();
      shimmer = 1.0 - voice.roughness * 0.35 * random.Uniform();
    }
    vibratoPhase += voice.vibratoRate / SAMPLE_RATE;

    const double voiced = voice.voicing.At(time);
    const double noise = random.Bipolar();
    const double source = voiced * (pulse + voice.breathiness * noise) + voice.breath.At(time) * noise * 0.5;

    const Formants vowel = VowelAt(voice.vowels, time);
    const std::array<double, 4> centres{vowel.f1, vowel.f2, vowel.f3, vowel.f4};
    const std::array<double, 4> levels{vowel.g1, vowel.g2, vowel.g3, vowel.g4};
    double sum = 0.0;
    for (std::size_t f = 0; f < resonators.size(); ++f) {
      const double centre = centres[f] * voice.formantScale;
      // A high voice has few harmonics; wider resonances keep them from falling between formants.
      const double bandwidth = std::max(FORMANT_BANDWIDTHS[f] * voice.formantScale, 0.3 * frequency);
      const double q = centre / bandwidth;
      sum += levels[f] * resonators[f].Process(source, centre, q).band;
    }
    out[i] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace SoundGen

// Impacts are layered: a low body that drops in pitch, a noisy crack for the moment of contact,
// and for hard things a short ring of the struck material.
#include "tools/soundgen/ImpactSounds.h"

#include <cstdint>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Random.h"

namespace SoundGen {
namespace {

// The body of a hit: a sine falling from `fromHz` to `toHz`, fading after `decay` seconds.
Signal Thump(double fromHz, double toHz, double decay) {
  const double seconds = decay * 5.0;
  Signal out =
      RenderTone({.seconds = seconds, .frequency = Curve({{0.0, fromHz}, {decay, toHz}}, Curve::Shape::EXPONENTIAL)});
  ApplyStrike(out, 0.0015, decay);
  FadeEdges(out, 0.0, decay);  // the last of the decay goes to silence, not off a cliff
  return out;
}

// The instant of contact: a burst of noise around `centreHz`.
Signal Crack(double centreHz, double q, double decay, std::uint64_t seed) {
  Signal out = Filtered(WhiteNoise(decay * 6.0, seed), FilterMode::BAND_PASS, centreHz, q);
  ApplyStrike(out, 0.0005, decay);
  FadeEdges(out, 0.0, decay);
  return out;
}

// Scattered small bits after a smash.
Signal Debris(double seconds, int pieces, double lowHz, double highHz, std::uint64_t seed) {
  Random random(seed);
  Signal out(SampleCount(seconds), 0.0f);
  for (int i = 0; i < pieces; ++i) {
    const double when = 0.04 + (seconds - 0.1) * random.Uniform() * random.Uniform();
    const Signal piece = Crack(random.Between(lowHz, highHz), 3.0, random.Between(0.004, 0.012), random.Next());
    MixInto(out, piece, when, static_cast<float>(random.Between(0.15, 0.45)));
  }
  return out;
}

}  // namespace

Signal HardImpact(int variant) {
  struct Character {
    double bodyFrom, bodyTo, bodyDecay;
    double crackHz, crackDecay;
    double ringHz, ringLevel;
    int debris;
  };
  // 1 a solid knock, 2 a heavier low slam, 3 a brittle smash with bits flying.
  static constexpr Character characters[] = {
      {170.0, 55.0, 0.1, 2200.0, 0.02, 420.0, 0.25, 0},
      {120.0, 42.0, 0.14, 1300.0, 0.03, 260.0, 0.3, 0},
      {210.0, 60.0, 0.08, 3200.0, 0.025, 620.0, 0.2, 14},
  };
  const Character& c = characters[(variant - 1) % 3];
  const auto seed = static_cast<std::uint64_t>(20 + variant);

  Signal out = Thump(c.bodyFrom, c.bodyTo, c.bodyDecay);
  MixInto(out, Crack(c.crackHz, 0.8, c.crackDecay, seed), 0.0, 0.7f);
  Signal ring = RenderPartials(c.ringHz, 0.3, {{1.0, 1.0, 0.05}, {1.58, 0.6, 0.035}, {2.31, 0.3, 0.02}});
  MixInto(out, ring, 0.0, static_cast<float>(c.ringLevel));
  if (c.debris > 0) {
    MixInto(out, Debris(0.5, c.debris, 2500.0, 6000.0, seed * 7), 0.0);
  }
  out.resize(SampleCount(0.55));
  return out;
}

Signal HeavyCrash() {
  Signal out = Thump(95.0, 34.0, 0.3);
  // The blast: noise whose brightness dies away quickly, leaving a rumble.
  Signal blast = Filtered(WhiteNoise(1.2, 271), FilterMode::LOW_PASS,
                          Curve({{0.0, 6000.0}, {0.5, 300.0}, {1.2, 150.0}}, Curve::Shape::EXPONENTIAL), 0.8);
  ApplyStrike(blast, 0.003, 0.28);
  MixInto(out, blast, 0.0, 1.2f);
  MixInto(out, Crack(1800.0, 0.7, 0.03, 272), 0.0, 0.6f);
  // Metal bits settling.
  Random random(273);
  for (int i = 0; i < 6; ++i) {
    Signal clink = RenderPartials(random.Between(2200.0, 4200.0), 0.25, {{1.0, 1.0, 0.04}, {1.47, 0.5, 0.03}});
    MixInto(out, clink, random.Between(0.15, 0.75), static_cast<float>(random.Between(0.04, 0.1)));
  }
  out.resize(SampleCount(1.25));
  ApplyGain(out, Curve({{0.0, 1.0}, {0.9, 1.0}, {1.25, 0.0}}));
  return out;
}

Signal SoftImpact() {
  // Muffled: the body alone with a dull, low-passed touch of contact.
  Signal out = Thump(190.0, 75.0, 0.05);
  Signal touch = Filtered(WhiteNoise(0.1, 161), FilterMode::LOW_PASS, 900.0, 0.7);
  ApplyStrike(touch, 0.001, 0.015);
  MixInto(out, touch, 0.0, 0.5f);
  out.resize(SampleCount(0.25));
  return out;
}

Signal Punch() {
  // A sharp slap of skin, a fleshy middle and the thud behind it.
  Signal out = Crack(2800.0, 0.6, 0.012, 281);
  MixInto(out, Crack(900.0, 1.0, 0.035, 282), 0.0, 0.6f);
  MixInto(out, Thump(230.0, 85.0, 0.05), 0.003, 0.9f);
  out.resize(SampleCount(0.3));
  return out;
}

Signal Squish() {
  // Wet: a resonant filter sliding down over bubbly noise, with a gurgling wobble.
  const double seconds = 0.42;
  Signal source = WhiteNoise(seconds, 291);
  MixInto(source,
          RenderTone({.seconds = seconds,
                      .frequency = Curve({{0.0, 320.0}, {seconds, 110.0}}, Curve::Shape::EXPONENTIAL),
                      .waveform = Waveform::SAW}),
          0.0, 0.5f);
  Signal out = Filtered(source, FilterMode::BAND_PASS,
                        Curve({{0.0, 2000.0}, {0.12, 700.0}, {seconds, 250.0}}, Curve::Shape::EXPONENTIAL), 6.0);
  Signal wobble = RenderTone({.seconds = seconds, .frequency = Curve({{0.0, 28.0}, {seconds, 14.0}})});
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= 0.65f + 0.35f * wobble[i];
  }
  ApplyGain(out, Curve({{0.0, 0.0}, {0.01, 1.0}, {0.15, 0.7}, {seconds, 0.0}}));
  MixInto(out, Thump(160.0, 70.0, 0.04), 0.0, 0.5f);
  out.resize(SampleCount(seconds));
  return out;
}

Signal Thumps() {
  // Three soft thumps, each a little fainter, like a heavy heart or a bag bumping down steps.
  Signal out;
  const double times[] = {0.0, 0.24, 0.48};
  const float levels[] = {1.0f, 0.8f, 0.62f};
  for (int i = 0; i < 3; ++i) {
    Signal thump = Thump(120.0, 48.0, 0.07);
    Signal touch = Crack(500.0, 0.8, 0.012, 110 + static_cast<std::uint64_t>(i));
    MixInto(thump, touch, 0.0, 0.35f);
    MixInto(out, thump, times[i], levels[i]);
  }
  out.resize(SampleCount(0.85));
  return out;
}

}  // namespace SoundGen

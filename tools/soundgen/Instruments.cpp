/*
 * Turns one note event into a finished signal: raw tone or noise first, then filtering and a
 * loudness envelope, and last a scale by velocity. Bell, Marimba, Kick, Shaker and Sparkle have a
 * fixed length and ignore note.seconds; the others render note.seconds plus a release tail, so
 * their signals run on past the written note. No state is kept between notes.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace SoundGen {
namespace {

// Works in place and does not clamp. The constant passed with the velocity sets how loud each
// instrument is against the others.
void Scale(Signal& signal, double gain) {
  for (float& sample : signal) {
    sample *= static_cast<float>(gain);
  }
}

// Mixes `extra` times `gain` into `base`, sample for sample from the start.
void Layer(Signal& base, const Signal& extra, double gain) { MixInto(base, extra, 0.0, static_cast<float>(gain)); }

}  // namespace

Signal Bell(const NoteEvent& note) {
  // Higher partials start quieter and die sooner, so the tone mellows as it rings. The top two
  // ratios are not whole numbers, which gives the metallic edge.
  Signal out =
      RenderPartials(note.frequency, 1.6,
                     {{1.0, 1.0, 0.9}, {2.0, 0.3, 0.45}, {3.0, 0.12, 0.25}, {4.16, 0.06, 0.15}, {5.43, 0.04, 0.09}});
  ApplyAttack(out, 0.002);
  // The slowest partial may still be sounding when the fixed length runs out, so the last 0.1 s is
  // faded to avoid a click.
  FadeEdges(out, 0.0, 0.1);
  Scale(out, note.velocity * 0.6);
  return out;
}

Signal Marimba(const NoteEvent& note) {
  Signal out = RenderPartials(note.frequency, 0.7, {{1.0, 1.0, 0.28}, {3.93, 0.22, 0.05}, {9.2, 0.05, 0.015}});
  ApplyAttack(out, 0.003);
  FadeEdges(out, 0.0, 0.05);
  Scale(out, note.velocity * 0.7);
  return out;
}

Signal Flute(const NoteEvent& note) {
  const double release = 0.15;
  // The buffer must hold the release as well as the note, or the tail would be cut off.
  const double total = note.seconds + release;
  Signal out = RenderTone({.seconds = total, .frequency = note.frequency, .vibratoDepth = 0.005, .vibratoRate = 5.0});
  Layer(out, RenderTone({.seconds = total, .frequency = note.frequency * 2.0, .waveform = Waveform::TRIANGLE}), 0.08);
  // Breath noise centred an octave above the note, so it follows the melody. It is seeded from the
  // event, so the same event gives the same breath.
  Layer(out, Filtered(WhiteNoise(total, note.seed), FilterMode::BAND_PASS, note.frequency * 2.0, 2.0), 0.05);
  // The gate closes a little early to set repeated notes apart: a 0.5 s note closes at 0.46 s and
  // is silent by 0.61 s. The floor of 0.06 s lets very short notes get past the 0.045 s attack.
  ApplyAdsr(out, {.attack = 0.045, .decay = 0.12, .sustain = 0.8, .release = release},
            std::max(0.06, note.seconds * 0.92));
  Scale(out, note.velocity * 0.5);
  return out;
}

Signal Bass(const NoteEvent& note) {
  const double release = 0.08;
  const double total = note.seconds + release;
  Signal out = RenderTone({.seconds = total, .frequency = note.frequency, .waveform = Waveform::TRIANGLE});
  Layer(out, RenderTone({.seconds = total, .frequency = note.frequency}), 0.6);
  // The cutoff falls in a straight line for 0.25 s and then stays at 500 Hz, so the brightness is
  // only in the pluck. Filtering after Layer treats both tones as one.
  out = Filtered(out, FilterMode::LOW_PASS, {{0.0, 1400.0}, {0.25, 500.0}}, 0.7);
  ApplyAdsr(out, {.attack = 0.006, .decay = 0.3, .sustain = 0.55, .release = release},
            std::max(0.05, note.seconds * 0.9));
  Scale(out, note.velocity * 0.6);
  return out;
}

Signal Ukulele(const NoteEvent& note) {
  const double release = 0.12;
  Signal out = PluckedString(note.frequency, note.seconds + release, 0.45, note.seed);
  out = Filtered(out, FilterMode::LOW_PASS, 3200.0, 0.6);
  // Full sustain leaves the fading to the string itself; the envelope only shapes the start and
  // the release.
  ApplyAdsr(out, {.attack = 0.002, .decay = 0.01, .sustain = 1.0, .release = release}, note.seconds);
  Scale(out, note.velocity * 0.8);
  return out;
}

Signal Pad(const NoteEvent& note) {
  const double release = 0.5;
  const double total = note.seconds + release;
  Signal out = RenderTone({.seconds = total, .frequency = note.frequency * 1.003, .waveform = Waveform::SAW});
  // The two saws are slightly detuned and beat slowly: at 220 Hz they run at 220.66 and 219.34 Hz,
  // about 1.3 beats a second. The phase offset keeps their edges from lining up at the start.
  Layer(out,
        RenderTone(
            {.seconds = total, .frequency = note.frequency * 0.997, .waveform = Waveform::SAW, .startPhase = 0.37}),
        1.0);
  out = Filtered(out, FilterMode::LOW_PASS, 900.0, 0.6);
  ApplyAdsr(out, {.attack = 0.35, .decay = 0.3, .sustain = 0.8, .release = release}, note.seconds);
  Scale(out, note.velocity * 0.3);
  return out;
}

Signal MutedHorn(const NoteEvent& note) {
  const double release = 0.12;
  const double total = note.seconds + release;
  Signal out = RenderTone({.seconds = total,
                           .frequency = note.frequency,
                           .waveform = Waveform::SAW,
                           .vibratoDepth = note.seconds > 0.6 ? 0.018 : 0.004,
                           .vibratoRate = 5.0});
  // The plunger opening: a filter that opens and closes again over the note makes the "wah".
  const double open = std::min(0.12, note.seconds * 0.4);
  // Notes under 0.3 s open sooner: 0.2 s peaks at 0.08 s instead of 0.12 s. That keeps the peak
  // inside the note and the curve points in time order.
  out = Filtered(out, FilterMode::LOW_PASS,
                 Curve({{0.0, 350.0}, {open, 1700.0}, {total, 500.0}}, Curve::Shape::EXPONENTIAL), 2.5);
  ApplyAdsr(out, {.attack = 0.03, .decay = 0.1, .sustain = 0.75, .release = release}, note.seconds);
  Scale(out, note.velocity * 0.5);
  return out;
}

Signal ChipLead(const NoteEvent& note) {
  const double release = 0.1;
  Signal out =
      RenderTone({.seconds = note.seconds + release, .frequency = note.frequency, .waveform = Waveform::SQUARE});
  out = Filtered(out, FilterMode::LOW_PASS, 3500.0, 0.7);
  ApplyAdsr(out, {.attack = 0.003, .decay = 0.08, .sustain = 0.5, .release = release}, note.seconds);
  Scale(out, note.velocity * 0.35);
  return out;
}

Signal Kick(const NoteEvent& note) {
  // The pitch is built in, so note.frequency has no effect. It passes about 82 Hz at 0.05 s and
  // holds 48 Hz from 0.1 s on.
  Signal out = RenderTone({.seconds = 0.3, .frequency = Curve({{0.0, 140.0}, {0.1, 48.0}}, Curve::Shape::EXPONENTIAL)});
  ApplyStrike(out, 0.002, 0.11);
  FadeEdges(out, 0.0, 0.03);
  Scale(out, note.velocity * 0.8);
  return out;
}

Signal Shaker(const NoteEvent& note) {
  // Unpitched: from the event only the seed and velocity matter.
  Signal out = Filtered(WhiteNoise(0.09, note.seed), FilterMode::HIGH_PASS, 6000.0, 0.7);
  ApplyStrike(out, 0.006, 0.022);
  FadeEdges(out, 0.0, 0.01);
  Scale(out, note.velocity * 0.25);
  return out;
}

Signal Sparkle(const NoteEvent& note) {
  Signal out = RenderPartials(note.frequency, 0.35, {{1.0, 1.0, 0.08}, {2.76, 0.4, 0.05}});
  ApplyAttack(out, 0.001);
  FadeEdges(out, 0.0, 0.03);
  Scale(out, note.velocity * 0.3);
  return out;
}

}  // namespace SoundGen

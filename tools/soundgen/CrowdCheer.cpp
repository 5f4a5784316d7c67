// A handful of friends cheering "yay!" and "woo!" over applause, for the win screen.
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Random.h"
#include "tools/soundgen/Speakers.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {
namespace {

// Builds one 1.9 s buffer in layers: seven randomly varied voices, then a bed of claps, then a
// closing fade over the whole mix. CrowdCheer hands its own Random to Applause by reference, so
// both draw from one fixed-seed sequence, and changing the number of voices also changes the
// claps.
constexpr double CHEER_SECONDS = 1.9;

Signal Yay(const Speaker& speaker, double seconds, std::uint64_t seed) {
  VoiceSettings voice = Utterance(speaker, seconds, {{0.0, 1.1}, {0.25, 1.55}, {seconds, 1.3}}, seed);
  voice.vowels = {{0.0, Vowel::EE}, {0.07, Vowel::EH}, {seconds * 0.7, Vowel::EH}, {seconds, Vowel::EE}};
  voice.vibratoDepth = 0.02;
  voice.voicing = Swell(seconds, 0.04, 0.35);
  return RenderVoice(voice);
}

Signal Woo(const Speaker& speaker, double seconds, std::uint64_t seed) {
  VoiceSettings voice = Utterance(speaker, seconds, {{0.0, 1.2}, {0.3, 1.9}, {seconds, 1.7}}, seed);
  voice.vowels = {{0.0, Vowel::OOH}};
  voice.vibratoDepth = 0.025;
  voice.voicing = Swell(seconds, 0.08, 0.35);
  return RenderVoice(voice);
}

// Many hands: short bright bursts, thickest just after the cheer starts, thinning out.
Signal Applause(Random& random) {
  Signal out(SampleCount(CHEER_SECONDS), 0.0f);
  constexpr int claps = 70;
  for (int i = 0; i < claps; ++i) {
    // Multiplying two draws favours early times: 0.5 and 0.5 give 0.05 + 1.6 * 0.25 = 0.45 s,
    // where a single draw would give 0.85 s.
    const double when = 0.05 + 1.6 * random.Uniform() * random.Uniform();
    Signal clap = Filtered(WhiteNoise(0.05, random.Next()), FilterMode::BAND_PASS, random.Between(900.0, 2200.0), 1.4);
    ApplyStrike(clap, 0.001, 0.01);
    MixInto(out, clap, when, static_cast<float>(random.Between(0.4, 1.0)));
  }
  out.resize(SampleCount(CHEER_SECONDS));
  return out;
}

}  // namespace

Signal CrowdCheer() {
  Random random(1001);
  Signal out(SampleCount(CHEER_SECONDS), 0.0f);
  constexpr int voices = 7;
  for (int i = 0; i < voices; ++i) {
    const bool girl = i % 2 == 0;
    // A copy, so the scaling below leaves the shared GIRL and MAN alone.
    Speaker speaker = girl ? GIRL : MAN;
    speaker.pitch *= random.Between(0.85, 1.2);
    speaker.formantScale *= random.Between(0.95, 1.06);
    const double start = random.Between(0.0, 0.22);
    const double seconds = random.Between(1.0, 1.5);
    const std::uint64_t seed = 1100 + static_cast<std::uint64_t>(i);
    // Voices 2 and 5 use Woo, one girl and one man. The latest possible end is 0.22 + 1.5 = 1.72
    // s, inside the buffer.
    const Signal voice = i % 3 == 2 ? Woo(speaker, seconds, seed) : Yay(speaker, seconds, seed);
    MixInto(out, voice, start, static_cast<float>(random.Between(0.6, 1.0)));
  }
  MixInto(out, Applause(random), 0.0, 1.6f);
  out.resize(SampleCount(CHEER_SECONDS));
  // Full level until 1.4 s, half at 1.65 s and zero at the very end.
  ApplyGain(out, Curve({{0.0, 1.0}, {1.4, 1.0}, {CHEER_SECONDS, 0.0}}));
  return out;
}

}  // namespace SoundGen

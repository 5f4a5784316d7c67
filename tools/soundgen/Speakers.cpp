/*
 * Turns a speaker's traits and a few pitch ratios into settings for RenderVoice. SyllableTrain
 * builds each syllable on Utterance, replaces its default swell with a breathy onset, and mixes
 * the rendered results into one signal.
 */
#include "tools/soundgen/Speakers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace SoundGen {

VoiceSettings Utterance(const Speaker& speaker, double seconds, std::initializer_list<Curve::Point> pitchRatios,
                        std::uint64_t seed) {
  std::vector<Curve::Point> pitch;
  for (const Curve::Point& point : pitchRatios) {
    pitch.push_back({point.time, point.value * speaker.pitch});
  }
  VoiceSettings voice;
  voice.seconds = seconds;
  voice.pitch = Curve(std::move(pitch), Curve::Shape::EXPONENTIAL);
  voice.voicing = Swell(seconds);
  voice.breathiness = speaker.breathiness;
  voice.formantScale = speaker.formantScale;
  voice.vibratoDepth = speaker.vibratoDepth;
  voice.roughness = speaker.roughness;
  voice.seed = seed;
  return voice;
}

// Needs `seconds` of at least attack plus release, 0.105 with the defaults, to keep the points in
// time order.
Curve Swell(double seconds, double attack, double release) {
  return Curve({{0.0, 0.0}, {attack, 1.0}, {seconds - release, 0.85}, {seconds, 0.0}});
}

Signal SyllableTrain(const Speaker& speaker, const Formants& vowel, std::initializer_list<Syllable> syllables,
                     std::uint64_t seed) {
  constexpr double aspiration = 0.035;  // the "h" before the vowel
  Signal out;
  for (const Syllable& syllable : syllables) {
    const double seconds = aspiration + syllable.length;
    VoiceSettings voice =
        Utterance(speaker, seconds, {{0.0, syllable.pitchRatio}, {seconds, syllable.pitchRatio * 0.9}}, seed++);
    voice.vowels = {{0.0, vowel}};
    voice.voicing =
        Curve({{0.0, 0.0}, {aspiration, 0.2}, {aspiration + 0.02, 1.0}, {seconds - 0.05, 0.7}, {seconds, 0.0}});
    voice.breath = Curve({{0.0, 0.0}, {0.01, 0.6}, {aspiration, 0.4}, {aspiration + 0.04, 0.05}});
    // Starting early by the aspiration lands the vowel on the syllable's start: 0.19 is mixed in
    // at 0.155. A start below 0.035 is held at 0, so its vowel comes late.
    MixInto(out, RenderVoice(voice), std::max(0.0, syllable.start - aspiration));
  }
  return out;
}

}  // namespace SoundGen

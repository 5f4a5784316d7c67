#pragma once
// Vowel-like voices: a glottal pulse train (plus breath noise) through parallel resonators at the
// vowel's formant frequencies. Gliding the pitch and the formants gives "ahh", "ooh", "no", laughs.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Curve.h"
#include "tools/soundgen/Signal.h"

namespace SoundGen {

// Four formant frequencies (Hz, adult male tract) and their levels.
struct Formants {
  double f1, f2, f3, f4;
  double g1, g2, g3, g4;
};

namespace Vowel {
inline constexpr Formants AH{730, 1090, 2440, 3300, 1.0, 0.6, 0.32, 0.18};   // "ahh"
inline constexpr Formants AW{570, 840, 2410, 3300, 1.0, 0.55, 0.25, 0.15};   // "aww"
inline constexpr Formants OH{500, 910, 2460, 3300, 1.0, 0.5, 0.22, 0.12};    // "oh"
inline constexpr Formants OOH{300, 870, 2240, 3300, 1.0, 0.32, 0.12, 0.06};  // "ooh"
inline constexpr Formants UH{640, 1190, 2390, 3300, 1.0, 0.55, 0.3, 0.15};   // "uh"
inline constexpr Formants EH{530, 1840, 2480, 3400, 1.0, 0.55, 0.35, 0.2};   // "eh"
inline constexpr Formants EE{270, 2290, 3010, 3600, 1.0, 0.35, 0.3, 0.15};   // "ee"
inline constexpr Formants AE{660, 1720, 2410, 3400, 1.0, 0.6, 0.35, 0.2};    // "a" of "cat"
inline constexpr Formants LL{360, 1300, 2700, 3300, 1.0, 0.25, 0.12, 0.05};  // the "l" of "la"
// Closed-mouth hum of "n" and "m": one low resonance, the rest damped.
inline constexpr Formants NN{280, 1300, 2300, 3300, 1.0, 0.08, 0.05, 0.02};
}  // namespace Vowel

struct VowelKey {
  double time;
  Formants vowel;
};

struct VoiceSettings {
  double seconds = 0.5;
  Curve pitch = 120.0;                             // Hz over time
  std::vector<VowelKey> vowels{{0.0, Vowel::AH}};  // blended linearly between keys
  Curve voicing = 1.0;                             // level of the voiced tone over time
  Curve breath = 0.0;                              // level of unvoiced breath ("h", sighs) over time
  double breathiness = 0.05;                       // breath mixed into the voiced tone
  double formantScale = 1.0;                       // about 1.18 for a woman's shorter tract
  double vibratoDepth = 0.01;                      // fraction of the pitch
  double vibratoRate = 5.2;                        // Hz
  double roughness = 0.0;                          // 0 to 1: pitch jitter and shimmer of a gruff voice
  std::uint64_t seed = 1;
};

Signal RenderVoice(const VoiceSettings& voice);

}  // namespace SoundGen

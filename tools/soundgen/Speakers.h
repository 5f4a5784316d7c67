#pragma once
// The characters' voices, and shorthand for writing their utterances.
#include <cstdint>
#include <initializer_list>

#include "tools/soundgen/Voice.h"

namespace SoundGen {

struct Speaker {
  double pitch;         // speaking pitch, Hz
  double formantScale;  // vocal tract size relative to an adult man
  double breathiness;
  double roughness;
  double vibratoDepth;
};

inline constexpr Speaker GIRL{300.0, 1.17, 0.04, 0.0, 0.012};
inline constexpr Speaker MAN{120.0, 1.0, 0.04, 0.05, 0.01};
// The thief is lower, darker and gravelly, so he is never mistaken for the hero.
inline constexpr Speaker THIEF{96.0, 0.92, 0.07, 0.45, 0.006};

// A voice of `speaker` lasting `seconds`; the pitch is given as multiples of the speaker's own.
// It starts and ends softly; recipes set the vowels and may reshape voicing and breath.
VoiceSettings Utterance(const Speaker& speaker, double seconds, std::initializer_list<Curve::Point> pitchRatios,
                        std::uint64_t seed);

// Voicing that swells in over `attack` and dies away over the last `release` seconds.
Curve Swell(double seconds, double attack = 0.025, double release = 0.08);

// One short voiced syllable of a laugh or a chant, with a breathy "h" in front.
struct Syllable {
  double start;       // seconds
  double length;      // seconds
  double pitchRatio;  // of the speaker's pitch at its start; it sags a little towards its end
};
Signal SyllableTrain(const Speaker& speaker, const Formants& vowel, std::initializer_list<Syllable> syllables,
                     std::uint64_t seed);

}  // namespace SoundGen

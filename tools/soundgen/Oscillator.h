#pragma once
// Periodic tones with a frequency that may glide, and optional vibrato.
#include "tools/soundgen/Curve.h"
#include "tools/soundgen/Signal.h"

namespace SoundGen {

enum class Waveform { SINE, TRIANGLE, SQUARE, SAW };

struct ToneSettings {
  double seconds = 0.1;
  Curve frequency = 440.0;  // Hz over the tone's own time
  Waveform waveform = Waveform::SINE;
  double vibratoDepth = 0.0;  // fraction of the frequency, 0.01 is a gentle wobble
  double vibratoRate = 5.5;   // Hz
  double startPhase = 0.0;    // cycles, 0 to 1
};

// Full-scale tone, no envelope. Square and saw are band-limited so high notes do not alias.
Signal RenderTone(const ToneSettings& tone);

// Sum of sine partials at multiples `ratios` of the fundamental, each with its own level and
// exponential decay time (seconds to fall to 1/e): bells, marimbas and chimes.
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};
Signal RenderPartials(double frequency, double seconds, std::initializer_list<Partial> partials);

}  // namespace SoundGen

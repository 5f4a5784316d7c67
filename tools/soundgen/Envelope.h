#pragma once
// Loudness shapes laid over a signal.
#include "tools/soundgen/Curve.h"
#include "tools/soundgen/Signal.h"

namespace SoundGen {

struct Adsr {
  double attack = 0.01;  // seconds
  double decay = 0.1;    // seconds
  double sustain = 0.7;  // level, 0 to 1
  double release = 0.2;  // seconds after the gate closes
};

// The gate is open for `gateSeconds`; the release runs after it. Samples past the release are
// silenced, so the signal should be gateSeconds + release long.
void ApplyAdsr(Signal& signal, const Adsr& adsr, double gateSeconds);

// A struck sound: linear rise over `attack`, then exponential fall (1/e after `decaySeconds`).
void ApplyStrike(Signal& signal, double attack, double decaySeconds);

// A linear rise over `attack` and nothing else, for sounds that carry their own decay.
void ApplyAttack(Signal& signal, double attack);

// Multiplies by an arbitrary gain curve over the signal's time.
void ApplyGain(Signal& signal, const Curve& gain);

}  // namespace SoundGen

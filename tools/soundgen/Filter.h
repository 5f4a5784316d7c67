#pragma once
// Resonant filtering: a state-variable filter whose cutoff may move every sample, which is what
// whooshes, wah sounds and formant voices are made of.
#include "tools/soundgen/Curve.h"
#include "tools/soundgen/Signal.h"

namespace SoundGen {

enum class FilterMode { LOW_PASS, BAND_PASS, HIGH_PASS };

// Topology-preserving state-variable filter; stays stable while its cutoff is swept.
class StateVariableFilter {
 public:
  struct Output {
    double low;
    double band;  // unity gain at the cutoff
    double high;
  };

  Output Process(double input, double cutoffHz, double q);
  double Process(double input, FilterMode mode, double cutoffHz, double q);

 private:
  double state1_ = 0.0;
  double state2_ = 0.0;
};

// Filters a whole signal with a cutoff that follows `cutoff` over the signal's time.
Signal Filtered(const Signal& input, FilterMode mode, const Curve& cutoff, double q = 0.707);

}  // namespace SoundGen

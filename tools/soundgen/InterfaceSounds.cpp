// Interface sounds stay short and soft, so tapping around never tires the ear. Rewards are bright
// and rise, the way good news sounds.
#include "tools/soundgen/InterfaceSounds.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Sequencer.h"

namespace SoundGen {
namespace {

// A rounded tick: a sine with a whisper of its fifth harmonic, struck.
Signal Tick(double frequency, double decay) {
  Signal out = RenderPartials(frequency, decay * 6.0, {{1.0, 1.0, decay}, {3.0, 0.15, decay * 0.4}});
  ApplyAttack(out, 0.001);
  return out;
}

Signal TwoTicks(double first, double second) {
  Signal out = Tick(first, 0.025);
  MixInto(out, Tick(second, 0.04), 0.045, 0.9f);
  out.resize(SampleCount(0.2));
  return out;
}

// A little phrase, cut short so a pick-up never rings over the next one.
Signal Phrase(std::initializer_list<Part> parts, double beatsPerMinute, double seconds) {
  Signal out = RenderArrangement({.beatsPerMinute = beatsPerMinute, .loop = false, .parts = parts});
  Trim(out, seconds, seconds * 0.4);
  return out;
}

}  // namespace

Signal AcceptClick() {
  return TwoTicks(880.0, 1318.5);  // A5 up to E6
}

Signal BackClick() { return TwoTicks(1318.5, 880.0); }

Signal ResetSweep() {
  Signal out = RenderTone({.seconds = 0.14,
                           .frequency = Curve({{0.0, 1600.0}, {0.14, 500.0}}, Curve::Shape::EXPONENTIAL),
                           .waveform = Waveform::TRIANGLE});
  ApplyGain(out, Curve({{0.0, 0.0}, {0.01, 0.5}, {0.12, 0.4}, {0.14, 0.0}}));
  MixInto(out, Tick(659.3, 0.05), 0.15);
  out.resize(SampleCount(0.32));
  return out;
}

Signal CollectItem(int variant) {
  switch (variant) {
    case 1:  // a coin: B5 then a held E6
      return Phrase({{ChipLead, {{0.0, 0.25, 83}, {0.25, 1.0, 88}}}}, 240.0, 0.42);
    case 2:  // a sparkling run up a major triad
      return Phrase({{Bell, {{0.0, 0.5, 84}, {0.25, 0.5, 88}, {0.5, 0.5, 91, 0.8f}, {0.75, 1.0, 96, 0.6f}}},
                     {Sparkle, {{0.8, 0.3, 103, 0.7f}}}},
                    300.0, 0.65);
    case 3: {  // a bubble rising into a chime
      Signal out =
          RenderTone({.seconds = 0.14, .frequency = Curve({{0.0, 600.0}, {0.14, 1800.0}}, Curve::Shape::EXPONENTIAL)});
      ApplyGain(out, Curve({{0.0, 0.0}, {0.02, 0.5}, {0.14, 0.3}}));
      MixInto(out, Bell({.frequency = 1568.0, .seconds = 0.3, .velocity = 1.0f, .seed = 73}), 0.12);
      Trim(out, 0.55, 0.25);
      return out;
    }
    default:  // two marimba notes and a glint
      return Phrase({{Marimba, {{0.0, 0.25, 79}, {0.25, 0.5, 86}}}, {Sparkle, {{0.5, 0.3, 98, 0.6f}}}}, 400.0, 0.5);
  }
}

}  // namespace SoundGen

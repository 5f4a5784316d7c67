// Air sounds are noise through a band-pass filter whose centre sweeps with the speed of the
// moving thing: up as it comes close, down as it leaves.
#include "tools/soundgen/MotionSounds.h"

#include <cstdint>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace SoundGen {
namespace {

struct Swish {
  double seconds;
  double lowHz;
  double peakHz;
  double endHz;
  double peakAt;  // fraction of the length where it passes closest
  double q;
};

Signal RenderSwish(const Swish& swish, std::uint64_t seed) {
  const double peak = swish.seconds * swish.peakAt;
  const Curve centre({{0.0, swish.lowHz}, {peak, swish.peakHz}, {swish.seconds, swish.endHz}},
                     Curve::Shape::EXPONENTIAL);
  const Signal noise = WhiteNoise(swish.seconds, seed);
  Signal out = Filtered(noise, FilterMode::BAND_PASS, centre, swish.q);
  // A wider, lower layer gives the air some body.
  MixInto(out, Filtered(noise, FilterMode::LOW_PASS, 500.0, 0.7), 0.0, 0.25f);
  ApplyGain(out, Curve({{0.0, 0.0}, {peak, 1.0}, {swish.seconds, 0.0}}));
  return out;
}

}  // namespace

Signal Whoosh(int variant) {
  if (variant == 1) {
    return RenderSwish({0.42, 350.0, 2400.0, 700.0, 0.6, 1.3}, 421);
  }
  // Slower and deeper, with a second, later gust.
  Signal out = RenderSwish({0.55, 260.0, 1700.0, 450.0, 0.5, 1.1}, 431);
  MixInto(out, RenderSwish({0.3, 600.0, 3000.0, 1200.0, 0.5, 1.6}, 432), 0.18, 0.35f);
  return out;
}

Signal SmallWhoosh() { return RenderSwish({0.22, 1100.0, 5200.0, 2200.0, 0.55, 1.5}, 441); }

Signal ArrowShot() {
  // The bowstring twang, the snap of release and the arrow hissing off.
  Signal out = PluckedString(196.0, 0.45, 0.7, 171);
  out = Filtered(out, FilterMode::LOW_PASS, 2500.0, 0.8);
  ApplyStrike(out, 0.001, 0.12);
  Signal snap = RenderTone({.seconds = 0.06,
                            .frequency = Curve({{0.0, 1500.0}, {0.06, 380.0}}, Curve::Shape::EXPONENTIAL),
                            .waveform = Waveform::TRIANGLE});
  ApplyStrike(snap, 0.001, 0.02);
  MixInto(out, snap, 0.0, 0.5f);
  MixInto(out, RenderSwish({0.3, 1500.0, 4500.0, 2500.0, 0.3, 2.0}, 172), 0.03, 0.5f);
  out.resize(SampleCount(0.5));
  return out;
}

Signal BubblePop() {
  // "Bloop": a round tone leaping up in pitch, with a tiny click at the burst.
  Signal out =
      RenderTone({.seconds = 0.12,
                  .frequency = Curve({{0.0, 380.0}, {0.045, 1400.0}, {0.12, 1500.0}}, Curve::Shape::EXPONENTIAL)});
  ApplyStrike(out, 0.002, 0.03);
  Signal click = Filtered(WhiteNoise(0.01, 361), FilterMode::HIGH_PASS, 3000.0, 0.7);
  ApplyStrike(click, 0.0002, 0.0015);
  MixInto(out, click, 0.0, 0.3f);
  return out;
}

}  // namespace SoundGen

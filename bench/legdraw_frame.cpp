// One frame of the busiest leg-drawing level, headless: the climber on his second, larger pair of
// legs (twenty capsules on the spinning hip) climbing the high step under the low ledge, with the
// contacts that keep the wheel turning, the hinge, the animators and the progress bar.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void LegDrawFrame(benchmark::State& state) {
  bench_support::LevelPlay level("LegDraw_3");
  if (!level.error().empty() || !level.Restart(true)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Just past the redraw of the solution: the big wheel rolls up the high step.
  for (int frame = 0; frame < 430; ++frame) level.Frame();
  if (level.Ended()) {
    state.SkipWithError("the level ended before the timed frames");
    return;
  }

  // The forty frames until the wheel reaches the goal, each going on from the one before; every
  // repetition plays the level afresh up to here.
  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(LegDrawFrame)->Unit(benchmark::kMicrosecond)->Iterations(40)->Repetitions(9)->ReportAggregatesOnly(true);

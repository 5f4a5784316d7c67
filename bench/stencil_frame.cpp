// One frame of the busiest stencil level (Stencil_3: four layers, the finest stencils) played by its
// solution script, headless: input, pointer events, the game and its items, animators, the brush's
// stamps and coverage, and the render pipeline's culling and sorting with the null device. The level
// is played from start to win over and over; the figure is the mean frame over whole plays.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void StencilBusiestLevelFrame(benchmark::State& state) {
  bench_support::LevelPlay play("Stencil_3");
  if (!play.error().empty() || !play.Restart()) {
    state.SkipWithError(play.error().c_str());
    return;
  }
  int plays = 0;
  for (auto _ : state) {
    play.Frame();
    if (play.Ended()) {
      state.PauseTiming();
      if (!play.Won()) state.SkipWithError("the solution did not win the level");
      ++plays;
      const bool restarted = play.Restart();
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(play.error().c_str());
        break;
      }
    }
  }
  state.counters["plays"] = plays;
}

}  // namespace

BENCHMARK(StencilBusiestLevelFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of the busiest candy pull level, headless: the colour-mixing level played by its
// solution from the boxes' opening to the win, candies falling, piling and mixing in the bowl
// (a contact report for every touching pair every step) and rolling into the cup of rails. When
// the level is won it is loaded again, outside the timing.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

// The boxes fill one candy a frame; the solution's first tap comes after.
constexpr int kFilledFrames = 30;

void PullFrame(benchmark::State& state) {
  bench_support::LevelPlay level("Pull_3");
  const auto start = [&level] {
    if (!level.Restart(true)) return false;
    for (int frame = 0; frame < kFilledFrames; ++frame) level.Frame();
    return true;
  };
  if (!level.error().empty() || !start()) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  for (auto _ : state) {
    level.Frame();
    if (!level.Ended()) continue;
    state.PauseTiming();
    const bool restarted = start();
    state.ResumeTiming();
    if (!restarted) {
      state.SkipWithError(level.error().c_str());
      return;
    }
  }
}

}  // namespace

BENCHMARK(PullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

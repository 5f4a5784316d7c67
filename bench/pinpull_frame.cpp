// One frame (input, physics steps, logic, animation, effects) of the busiest pin-pulling level,
// headless, as its solution plays: two girls, the man, the thief and the father, five pins. The
// level is loaded afresh, outside the timing, whenever it has ended, so the figure covers the
// whole of a played level.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "bench/support/WholePlays.h"

namespace {

void PinPullFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PinPull_3");
  bench_support::TimeWholePlays(state, level);
}

}  // namespace

BENCHMARK(PinPullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame (input, physics steps, logic, the partner's animator, bursts and hearts) of the busiest
// hexagon drop level, headless, as its solution plays: eight blocks in two towers under a lid, the
// hexagon tipping off them onto the pad, played from the start to the win over and over.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "bench/support/WholePlays.h"

namespace {

void HexDropFrame(benchmark::State& state) {
  bench_support::LevelPlay level("HexDrop_3");
  bench_support::TimeWholePlays(state, level);
}

}  // namespace

BENCHMARK(HexDropFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

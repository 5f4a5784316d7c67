// One frame of the busiest serenade level, headless: the fastest needle swinging over the masked
// gauge, the love bar, and the animators of the singing guy and the listening girl.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void SOSFrame(benchmark::State& state) {
  bench_support::LevelPlay level("SOS_3");
  if (!level.error().empty() || !level.Restart(false)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Past the first second's wait: from here on the needle swings for as long as nobody taps, so
  // every timed frame is a frame of play. Restarting the level instead would time its loading.
  for (int frame = 0; frame < 90; ++frame) level.Frame();
  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(SOSFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

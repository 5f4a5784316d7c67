// One frame of the busiest draw escape level, headless: the guy walking over the arch the
// solution drew, on his dynamic body against the drawn edge chains and the banks, a saw spinning in
// the pit and another travelling its route, and the animators of the guy and the girl.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void DrawEscapeFrame(benchmark::State& state) {
  bench_support::LevelPlay level("DrawEscape_3");
  if (!level.error().empty() || !level.Restart(true)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Three seconds in, the arch is laid and the guy is on his way up it with both saws turning.
  for (int frame = 0; frame < 180; ++frame) level.Frame();

  // The frames after he reaches the girl stay as busy: the saws keep turning and the cast
  // animating. Restarting the level instead would time its loading.
  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(DrawEscapeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

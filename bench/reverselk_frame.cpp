// One frame of the busiest reverse line knight level, headless: six portals recharging on their
// rings, a queue of zombies dissolving in and walking, the soldier turning and shooting, bullets
// and hit effects from their pools, and the animators of the whole cast.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void ReverseLKFrame(benchmark::State& state) {
  bench_support::LevelPlay level("ReverseLK_3");
  if (!level.error().empty() || !level.Restart(true)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Four seconds into the solution, the drawn digits have the most zombies out at once.
  for (int frame = 0; frame < 310; ++frame) level.Frame();

  // The frames after the horde breaks through stay as busy: seven zombies cheer round the fallen
  // soldier. Restarting the level instead would time its loading.
  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(ReverseLKFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the busiest road-crossing level, headless: lanes sending pooled cars across, the
// cars driving, the kinematic bodies stepped and their contacts checked, the characters' animators
// and the game's own logic. The guy waits on the kerb, so the traffic never thins out.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void RoadCrossFrame(benchmark::State& state) {
  bench_support::LevelPlay level("RoadCross_3");
  if (!level.error().empty() || !level.Restart(false)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Ten seconds in, every lane has its cars on the road.
  for (int frame = 0; frame < 600; ++frame) level.Frame();

  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(RoadCrossFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

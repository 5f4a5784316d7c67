// One frame of the busiest song-writing level, headless: all thirteen notes of WriteSong_3 running
// down the staff on their kinematic bodies, entering and leaving the trigger zone and the dead
// zone, the zone's pulse and the animators of the man and the woman.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace {

void WriteSongFrame(benchmark::State& state) {
  bench_support::LevelPlay level("WriteSong_3");
  if (!level.error().empty() || !level.Restart(false)) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  // Six seconds in, every note is out and the first have come round once. Untapped, the notes keep
  // circling, so the frames timed stay this busy however many there are.
  for (int frame = 0; frame < 360; ++frame) level.Frame();
  for (auto _ : state) level.Frame();
}

}  // namespace

BENCHMARK(WriteSongFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

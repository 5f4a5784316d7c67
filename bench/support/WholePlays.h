#pragma once
// Times the frames of a level played to its end over and over: the level is loaded afresh, outside
// the timing, whenever it has ended, so the figure covers the whole of a played level.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace bench_support {

inline void TimeWholePlays(benchmark::State& state, LevelPlay& level) {
  if (!level.error().empty() || !level.Restart()) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  for (auto _ : state) {
    if (level.Ended()) {
      state.PauseTiming();
      const bool restarted = level.Restart();
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(level.error().c_str());
        return;
      }
    }
    level.Frame();
  }
}

}  // namespace bench_support

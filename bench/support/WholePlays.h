#pragma once
// Times the frames of a level played over and over: the level is loaded afresh, outside the timing,
// whenever it has ended, so the figure covers the whole of a played level. With `timedWhile`, only
// the frames in which it holds are timed (the couriers walking, the kisses flying): after a restart
// the level plays untimed until it holds, and it is loaded again once it no longer does.
#include <functional>

#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"

namespace bench_support {

inline void TimeWholePlays(
    benchmark::State& state, LevelPlay& level, const std::function<bool()>& timedWhile = [] { return true; }) {
  constexpr int kMostUntimedFrames = 1200;
  const auto restart = [&] {
    if (!level.Restart()) return false;
    for (int frame = 0; frame < kMostUntimedFrames && !level.Ended(); ++frame) {
      if (timedWhile()) return true;
      level.Frame();
    }
    return false;
  };
  if (!level.error().empty() || !restart()) {
    state.SkipWithError(level.error().empty() ? "the part to time never began" : level.error().c_str());
    return;
  }
  for (auto _ : state) {
    if (level.Ended() || !timedWhile()) {
      state.PauseTiming();
      const bool restarted = restart();
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(level.error().empty() ? "the part to time never began" : level.error().c_str());
        return;
      }
    }
    level.Frame();
  }
}

}  // namespace bench_support

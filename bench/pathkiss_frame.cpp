// One frame of the busiest kiss level, headless, while its kisses fly: two kisses following their
// drawn paths past a patrolling walker and onlookers, contacts through the physics world, and the
// animators of the whole cast. When the level is over it is played again from its start, off the
// clock, so every timed frame is one of the flight.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace {

using PathDeliveryGame::V2::Game;

// Plays the solution's drawing until the kisses fly; false when the level never gets there.
bool PlayToTheFlight(bench_support::LevelPlay& level) {
  if (!level.Restart(true)) return false;
  for (int frame = 0; frame < 1200; ++frame) {
    level.Frame();
    const Game* game = level.world().FindObjectOfType<Game>();
    if (game && game->gameState == Game::GameState::RUNNING) return true;
  }
  return false;
}

void PathKissFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PathKiss_3");
  if (!level.error().empty() || !PlayToTheFlight(level)) {
    state.SkipWithError(level.error().empty() ? "the kisses never flew" : level.error().c_str());
    return;
  }
  for (auto _ : state) {
    if (level.Ended()) {
      state.PauseTiming();
      const bool again = PlayToTheFlight(level);
      state.ResumeTiming();
      if (!again) {
        state.SkipWithError("the kisses never flew");
        return;
      }
    }
    level.Frame();
  }
}

}  // namespace

BENCHMARK(PathKissFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

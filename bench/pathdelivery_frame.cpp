// One frame of the busiest rose delivery level, headless, while its couriers walk: two couriers
// stepping along their paths through the physics world, a patrolling guard and a turning one
// testing sight (cone, range and a ray against the walls) every frame, the cart on its route, and
// the animators of the whole cast. When the run is over the level is played again from its start,
// off the clock, so every timed frame is one of the run.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace {

using PathDeliveryGame::V1::Game;

// Plays the solution's drawing until the couriers set off; false when the level never gets there.
bool PlayToTheRun(bench_support::LevelPlay& level) {
  if (!level.Restart(true)) return false;
  for (int frame = 0; frame < 1200; ++frame) {
    level.Frame();
    const Game* game = level.world().FindObjectOfType<Game>();
    if (game && game->gameState == Game::GameState::RUNNING) return true;
  }
  return false;
}

void PathDeliveryFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PathDelivery_3");
  if (!level.error().empty() || !PlayToTheRun(level)) {
    state.SkipWithError(level.error().empty() ? "the couriers never set off" : level.error().c_str());
    return;
  }
  const Game* game = level.world().FindObjectOfType<Game>();
  for (auto _ : state) {
    if (level.Ended() || !game || game->isFinishRun) {
      state.PauseTiming();
      const bool again = PlayToTheRun(level);
      game = level.world().FindObjectOfType<Game>();
      state.ResumeTiming();
      if (!again) {
        state.SkipWithError("the couriers never set off");
        return;
      }
    }
    level.Frame();
  }
}

}  // namespace

BENCHMARK(PathDeliveryFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

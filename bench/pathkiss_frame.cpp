// One frame of the busiest kiss level, headless, while its kisses fly: two kisses following their
// drawn paths past a patrolling walker and onlookers, contacts through the physics world, and the
// animators of the whole cast. When the level is over it is played again from its start, off the
// clock, so every timed frame is one of the flight.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "bench/support/WholePlays.h"
#include "minigames/PathDeliveryGame/V2/Game.h"

namespace {

using PathDeliveryGame::V2::Game;

void PathKissFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PathKiss_3");
  bench_support::TimeWholePlays(state, level, [&] {
    const auto* game = dynamic_cast<const Game*>(level.game());
    return game && game->gameState == Game::GameState::RUNNING;
  });
}

}  // namespace

BENCHMARK(PathKissFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

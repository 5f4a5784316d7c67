// One frame of the busiest rose delivery level, headless, while its couriers walk: two couriers
// stepping along their paths through the physics world, a patrolling guard and a turning one
// testing sight (cone, range and a ray against the walls) every frame, the cart on its route, and
// the animators of the whole cast. When the run is over the level is played again from its start,
// off the clock, so every timed frame is one of the run.
#include <benchmark/benchmark.h>

#include "bench/support/LevelPlay.h"
#include "bench/support/WholePlays.h"
#include "minigames/PathDeliveryGame/V1/Game.h"

namespace {

using PathDeliveryGame::V1::Game;

void PathDeliveryFrame(benchmark::State& state) {
  bench_support::LevelPlay level("PathDelivery_3");
  bench_support::TimeWholePlays(state, level, [&] {
    const auto* game = dynamic_cast<const Game*>(level.game());
    return game && game->gameState == Game::GameState::RUNNING && !game->isFinishRun;
  });
}

}  // namespace

BENCHMARK(PathDeliveryFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

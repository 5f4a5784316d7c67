// One frame of the busiest road-crossing level, headless: lanes sending pooled cars across, the
// cars driving, the kinematic bodies stepped and their contacts checked, the characters' animators
// and the game's own logic. The guy waits on the kerb, so the traffic never thins out.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/BaseGame.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr const char* kBusiestLevel = "RoadCross_3";

void RoadCrossFrame(benchmark::State& state) {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "ostrak-bench-roadcross";
  std::filesystem::create_directories(dataDir);
  engine::CommandLine options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = dataDir.string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  if (const std::string error = engine::Application::Configure(options, OSTRAK_ASSETS_DIR); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::World world;
  std::string error;
  std::unique_ptr<engine::EngineRuntime> runtime = engine::StartEngineRuntime(world, options, error);
  if (!runtime) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!world.sceneManager().LoadScene(kBusiestLevel, engine::LoadSceneMode::Single, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  world.RunFrame(kFrameTime);
  auto* game = world.FindObjectOfType<BaseGame::BaseGame>();
  if (!game) {
    state.SkipWithError("the level holds no game");
    return;
  }
  game->BeginGame(false);
  // Ten seconds in, every lane has its cars on the road.
  for (int frame = 0; frame < 600; ++frame) world.RunFrame(kFrameTime);

  for (auto _ : state) world.RunFrame(kFrameTime);

  while (!world.scenes().empty()) world.CloseScene(*world.scenes().back());
  runtime.reset();
  std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(RoadCrossFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

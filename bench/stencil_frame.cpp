// One frame of the busiest stencil level (Stencil_3: four layers, the finest stencils) played by its
// solution script, headless: input, pointer events, the game and its items, animators, the brush's
// stamps and coverage, and the render pipeline's culling and sorting with the null device. The level
// is played from start to win over and over; the figure is the mean frame over whole plays.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/BaseGame.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsRuntime.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr const char* kLevel = "Stencil_3";
constexpr const char* kSolution = "Stencil_3.solution.json";

class LevelPlay {
 public:
  LevelPlay() {
    options_.headless = true;
    options_.seed = 1;
    options_.dataDir = (std::filesystem::temp_directory_path() / "ostrak-bench-stencil").string();
    options_.assetsDir = OSTRAK_ASSETS_DIR;
    error_ = engine::Application::Configure(options_, OSTRAK_ASSETS_DIR);
    if (error_.empty()) runtime_ = engine::StartEngineRuntime(world_, options_, error_);
    if (runtime_ && !engine::InputScript::Load(std::filesystem::path(OSTRAK_ASSETS_DIR) / "Scenes" / kSolution, script_, error_))
      runtime_.reset();
  }
  ~LevelPlay() {
    while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
    runtime_.reset();
  }

  const std::string& error() const { return error_; }

  // Loads the level afresh, begins it and starts its solution from the next frame.
  bool Restart() {
    if (!world_.sceneManager().LoadScene(kLevel, engine::LoadSceneMode::Single, &error_)) return false;
    world_.RunFrame(kFrameTime);
    game_ = world_.FindObjectOfType<BaseGame::BaseGame>();
    if (!game_) {
      error_ = kLevel;
      error_ += " holds no game";
      return false;
    }
    game_->BeginGame(false);
    runtime_->graphics->input().PlayScript(script_, engine::Time::frameCount());
    return true;
  }
  void Frame() { world_.RunFrame(kFrameTime); }
  bool Ended() const { return !game_ || game_->HasEnd(); }
  bool Won() const { return game_ && game_->HasWon(); }

 private:
  engine::CommandLine options_;
  engine::World world_;
  std::unique_ptr<engine::EngineRuntime> runtime_;
  engine::InputScript script_;
  engine::Ref<BaseGame::BaseGame> game_;
  std::string error_;
};

void StencilBusiestLevelFrame(benchmark::State& state) {
  LevelPlay play;
  if (!play.error().empty() || !play.Restart()) {
    state.SkipWithError(play.error().c_str());
    return;
  }
  int plays = 0;
  for (auto _ : state) {
    play.Frame();
    if (play.Ended()) {
      state.PauseTiming();
      if (!play.Won()) state.SkipWithError("the solution did not win the level");
      ++plays;
      const bool restarted = play.Restart();
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(play.error().c_str());
        break;
      }
    }
  }
  state.counters["plays"] = plays;
}

}  // namespace

BENCHMARK(StencilBusiestLevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);

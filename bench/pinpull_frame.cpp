// One frame (input, physics steps, logic, animation, effects) of the busiest pin-pulling level,
// headless, as its solution plays: two girls, the man, the thief and the father, five pins. The
// level is loaded afresh, outside the timing, whenever it has ended, so the figure covers the
// whole of a played level.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/BaseGame.h"
#include "engine/app/Application.h"
#include "engine/app/EngineRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsRuntime.h"

namespace {

constexpr const char* LEVEL = "PinPull_3";
constexpr const char* SOLUTION = "Scenes/PinPull_3.solution.json";
constexpr double FRAME = 1.0 / 60.0;

class PlayedLevel {
 public:
  PlayedLevel() {
    engine::CommandLine options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = (std::filesystem::temp_directory_path() / "ostrak-bench-pinpull").string();
    options.assetsDir = OSTRAK_ASSETS_DIR;
    error_ = engine::Application::Configure(options, OSTRAK_ASSETS_DIR);
    if (!error_.empty()) return;
    runtime_ = engine::StartEngineRuntime(world_, options, error_);
    if (!runtime_) return;
    std::string scriptError;
    if (!engine::InputScript::Load(std::filesystem::path(OSTRAK_ASSETS_DIR) / SOLUTION, solution_, scriptError))
      error_ = scriptError;
  }
  ~PlayedLevel() {
    while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
    runtime_.reset();
  }

  const std::string& error() const { return error_; }

  // Loads the level afresh, begins it and starts its solution.
  bool Restart() {
    if (!world_.sceneManager().LoadScene(LEVEL, engine::LoadSceneMode::Single, &error_)) return false;
    world_.RunFrame(FRAME);
    game_ = world_.FindObjectOfType<BaseGame::BaseGame>();
    if (!game_) {
      error_ = LEVEL;
      error_ += " holds no game";
      return false;
    }
    game_->BeginGame(false);
    engine::GraphicsRuntime::current()->input().PlayScript(solution_, engine::Time::frameCount());
    return true;
  }

  bool Ended() const { return !game_ || game_->HasEnd(); }
  void Frame() { world_.RunFrame(FRAME); }

 private:
  std::string error_;
  engine::World world_;
  std::unique_ptr<engine::EngineRuntime> runtime_;
  engine::InputScript solution_;
  engine::Ref<BaseGame::BaseGame> game_;
};

void PinPullFrame(benchmark::State& state) {
  PlayedLevel level;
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

}  // namespace

BENCHMARK(PinPullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

#include "bench/support/LevelPlay.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsRuntime.h"

namespace bench_support {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
}  // namespace

LevelPlay::LevelPlay(std::string level) : level_(std::move(level)) {
  engine::CommandLine options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = (std::filesystem::temp_directory_path() / ("ostrak-bench-" + level_)).string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  error_ = engine::Application::Configure(options, OSTRAK_ASSETS_DIR);
  if (error_.empty()) runtime_ = engine::StartEngineRuntime(world_, options, error_);
  const auto script = std::filesystem::path(OSTRAK_ASSETS_DIR) / "Scenes" / (level_ + ".solution.json");
  if (runtime_ && !engine::InputScript::Load(script, solution_, error_)) runtime_.reset();
}

LevelPlay::~LevelPlay() {
  // Scene objects go before the systems they are registered with.
  while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
  runtime_.reset();
}

bool LevelPlay::Restart(bool playSolution) {
  if (!runtime_) return false;
  if (const auto loaded = world_.sceneManager().LoadScene(level_, engine::LoadSceneMode::Single); !loaded) {
    error_ = loaded.error();
    return false;
  }
  world_.RunFrame(kFrameTime);
  game_ = world_.FindObjectOfType<BaseGame::BaseGame>();
  if (!game_) {
    error_ = level_ + " holds no game";
    return false;
  }
  game_->BeginGame(false);
  if (playSolution) runtime_->graphics->input().PlayScript(solution_, engine::Time::frameCount());
  return true;
}

void LevelPlay::Frame() { world_.RunFrame(kFrameTime); }

}  // namespace bench_support

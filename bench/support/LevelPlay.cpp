/*
 * Reads a level's solution script once, then puts the level into play as often as asked. A failure
 * at any stage is kept in error_, and Restart refuses to run from then on. Restart depends on its
 * order: load the scene, run a frame, find the game, begin it, start the script.
 */
#include "bench/support/LevelPlay.h"

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/app/GraphicsRuntime.h"

namespace bench_support {

// engine_ reads level_ rather than the moved-from parameter, which works because level_ is
// declared before it.
LevelPlay::LevelPlay(std::string level) : level_(std::move(level)), engine_(level_) {
  error_ = engine_.error();
  const auto script = std::filesystem::path(OSTRAK_ASSETS_DIR) / "Scenes" / (level_ + ".solution.json");
  if (!error_.empty()) return;
  if (auto solution = engine::InputScript::Load(script))
    solution_ = std::move(solution).value();
  else
    error_ = solution.error() + " (no solution)";
}

bool LevelPlay::Restart(bool playSolution) {
  if (!error_.empty() || !engine_.runtime()) return false;
  engine::World& world = engine_.world();
  if (const auto loaded = world.sceneManager().LoadScene(level_, engine::LoadSceneMode::Single); !loaded) {
    error_ = loaded.error();
    return false;
  }
  // This frame lets the game's Start run first; if it ran after BeginGame, it would set runState
  // back to IDLE.
  engine_.Frame();
  game_ = world.FindObjectOfType<BaseGame::BaseGame>();
  if (!game_) {
    error_ = level_ + " holds no game";
    return false;
  }
  game_->BeginGame(false);
  if (playSolution) engine_.runtime()->graphics->input().PlayScript(solution_, engine::Time::frameCount());
  return true;
}

}  // namespace bench_support

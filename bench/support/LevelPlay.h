#pragma once
// A shipped level played headless for timing, as the game runs it: the whole engine runtime, the
// level scene loaded alone, its game begun and, when asked, its solution script playing.
#include <string>

#include "bench/support/HeadlessEngine.h"
#include "core/BaseGame.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"

namespace bench_support {

class LevelPlay {
 public:
  // Starts the runtime on a data folder of its own; error() says what failed.
  explicit LevelPlay(std::string level);
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  const std::string& error() const { return error_; }

  // Loads the level afresh and begins it; with playSolution, its Scenes/<level>.solution.json
  // plays from the next frame. False, with error() set, when that fails.
  bool Restart(bool playSolution = true);
  void Frame() { engine_.Frame(); }
  engine::World& world() { return engine_.world(); }
  bool Ended() const { return !game_ || game_->HasEnd(); }
  bool Won() const { return game_ && game_->HasWon(); }
  // The level's game since the last Restart (none before).
  BaseGame::BaseGame* game() const { return game_.get(); }

 private:
  std::string level_;
  std::string error_;
  HeadlessEngine engine_;
  engine::InputScript solution_;
  engine::Ref<BaseGame::BaseGame> game_;
};

}  // namespace bench_support

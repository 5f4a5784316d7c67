#pragma once
// Plays a shipped level scene headless, as the game runs it: the whole engine runtime, a stand-in
// boot scene (view stack, sound system, localization, event hub) at build index 0 and the level
// loaded beside it. Tests load a level, begin its game, play a touch script and run frames.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/BaseGame.h"
#include "engine/app/EngineRuntime.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

namespace testing_support {

// The shipped input scripts beside a level scene: <level>.solution.json wins it,
// <level>.losing.json (only for levels that can be lost) loses it.
std::filesystem::path SolutionScriptPath(const std::string& level);
std::filesystem::path LosingScriptPath(const std::string& level);
// The shipped levels (the boot scene left out), and those of a kind ("PinPull" gives PinPull_1, ...),
// in the order assets/BuildSettings.json lists them.
std::vector<std::string> ShippedLevels();
std::vector<std::string> ShippedLevelsOfKind(const std::string& kind);

// A level played under a seed, the parameter of the kinds' scripted-level tests.
using LevelAndSeed = std::tuple<std::string, uint64_t>;
// Every level under every seed, level by level, and the same for the shipped levels of a kind.
std::vector<LevelAndSeed> WithSeeds(const std::vector<std::string>& levels, const std::vector<uint64_t>& seeds);
std::vector<LevelAndSeed> ShippedLevelsOfKindWithSeeds(const std::string& kind, const std::vector<uint64_t>& seeds);
// Names an instantiation's test "<level>_seed<N>".
std::string LevelAndSeedName(const ::testing::TestParamInfo<LevelAndSeed>& info);

class LevelHarness {
 public:
  struct Options {
    uint64_t seed = 1;
    // A real window (screenshot tests, under xvfb-run; see support/Screenshots.h); headless with the
    // null renderer otherwise.
    bool windowed = false;
  };
  LevelHarness() : LevelHarness(Options{}) {}
  explicit LevelHarness(Options options);
  ~LevelHarness();
  LevelHarness(const LevelHarness&) = delete;
  LevelHarness& operator=(const LevelHarness&) = delete;

  // Loads Scenes/<level>.json beside the host and runs its first frame. The level's game, or none
  // (a failed test says why) when the scene does not load or holds no game.
  BaseGame::BaseGame* Load(const std::string& level);
  BaseGame::BaseGame* game() const { return game_.get(); }
  void Begin(bool isRefresh = false);

  // Plays a touch script from the next frame on; a bad script fails the test.
  void PlayScript(const std::filesystem::path& script);
  // The same for a script written by the test itself.
  void PlayScriptText(std::string_view script);
  // Begins the loaded level, plays the script from its first frame and runs until the game ends
  // (at most maxFrames); returns whether it ended.
  bool PlayThrough(const std::filesystem::path& script, int maxFrames = 3600);

  void RunFrames(int count);
  // Runs frames until done says so or maxFrames have run; returns done().
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Runs until the game ends (at most maxFrames, a minute of game time by default).
  bool RunUntilEnd(int maxFrames = 3600);
  // Frames run since the game began.
  uint64_t framesSinceBegin() const;

  engine::World& world() { return world_; }

 private:
  TempFolder dataFolder_;
  engine::World world_;
  std::unique_ptr<engine::EngineRuntime> runtime_;
  engine::Ref<BaseGame::BaseGame> game_;
  uint64_t beginFrame_ = 0;
};

// A kind's test of its shipped levels, one instance per level and seed (LevelAndSeed): the harness
// runs under the seed, and the test plays the level.
class ShippedLevelTest : public ::testing::TestWithParam<LevelAndSeed> {
 protected:
  const std::string& levelName() const { return std::get<0>(GetParam()); }
  // Loads the level and plays the script through it; false, and the test failed, when the level
  // does not load or does not end within a minute.
  bool PlaysThrough(const std::filesystem::path& script);

  LevelHarness level{LevelHarness::Options{.seed = std::get<1>(GetParam())}};
};

}  // namespace testing_support

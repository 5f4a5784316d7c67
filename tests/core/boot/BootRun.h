#pragma once
// The real boot scene run headless in the test process, the way the game runs it: the whole
// engine runtime, the platform queue, the shipped assets, and a build list of the boot scene
// followed by small fixture levels (written by the run into its own folder, each a TapGame with a
// solution script beside it unless told otherwise). Each run starts from fresh services and
// stand-ins, so runs in one process do not see each other except through the data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineRuntime.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

class Boot;

namespace engine {
class EngineSystem;
}

namespace boot_test {

struct FixtureLevel {
  std::string name;
  int tapsToWin = 3;
  bool withSolution = true;
};

struct BootSetup {
  // --offline: reachability says no network and no request leaves.
  bool offline = true;
  // GameInfo members for the run (--game-info); empty keeps the shipped ones.
  std::string gameInfoOverrides;
  bool windowed = false;
  std::string reportFile;
  bool autoplay = false;
  // Levels in build order; the shipped configurations name PinPull_1 first.
  std::vector<FixtureLevel> levels{{"PinPull_1"}};
};

class BootRun {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  BootRun(const std::filesystem::path& dataDir, BootSetup setup = {});
  ~BootRun();
  BootRun(const BootRun&) = delete;
  BootRun& operator=(const BootRun&) = delete;

  // Runs before every frame (a test backend's Poll).
  std::function<void()> beforeFrame;

  void RunFrame();
  void RunFrames(int count);
  // Runs frames until done says so or maxFrames have run; returns done().
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  bool RunUntilBootFinished(int maxFrames = 60 * 30);
  // Simulated seconds since the boot scene was loaded.
  double Seconds() const;

  Boot* boot() const;
  engine::World& world() { return world_; }
  const std::filesystem::path& levelFolder() const { return levels_.path(); }

 private:
  testing_support::TempFolder levels_;
  engine::World world_;
  std::unique_ptr<engine::EngineRuntime> runtime_;
  std::unique_ptr<engine::EngineSystem> platformQueue_;
  double loadedAt_ = 0;
};

// The solution of a fixture level: taps in the middle of the screen, one every half second.
std::string TapSolution(int taps);

}  // namespace boot_test

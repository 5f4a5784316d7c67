// Ostrak Puzzles: parses the command line, opens the world, loads the boot scene (the first of the
// build list, which stays loaded for the whole run), applies the run's own wishes (a level to start
// at, autoplay) and runs frames until told to stop.
#include <cstdio>
#include <filesystem>

#include "core/AutoPlayer.h"
#include "core/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineRuntime.h"
#include "engine/app/GameLoop.h"
#include "engine/app/RunReport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/MainThreadQueue.h"
#include "sdk/GameInfo.h"

namespace {

std::filesystem::path DefaultAssetsRoot(const char* argv0) {
  // The build puts the game next to its assembled assets: build/ostrak-puzzles, build/assets.
  std::error_code error;
  const auto executable = std::filesystem::canonical("/proc/self/exe", error);
  const auto folder = error ? std::filesystem::path(argv0).parent_path() : executable.parent_path();
  return folder / "assets";
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options;
  if (auto error = engine::CommandLine::Parse(argc, argv, options)) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", error->c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(engine::CommandLine::HelpText().c_str(), stdout);
    return 0;
  }
  if (auto error = engine::Application::Configure(options, DefaultAssetsRoot(argv[0])); !error.empty()) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", error.c_str());
    return 1;
  }

  if (auto error = engine::RunReport::Open(options.reportFile); !error.empty()) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", error.c_str());
    return 1;
  }

  engine::World world;
  std::string runtimeError;
  const auto runtime = engine::StartEngineRuntime(world, options, runtimeError);
  if (!runtime) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", runtimeError.c_str());
    return 1;
  }
  // The phone SDK stand-ins answer on the main thread, through this queue.
  const auto platformQueue = Platform::StartMainThreadQueue(world);

  // A --game-info file that cannot be used stops the run before anything talks to a backend.
  std::string gameInfoError;
  if (!Ostrak::GameInfo::LoadForRun(gameInfoError)) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", gameInfoError.c_str());
    return 1;
  }

  engine::SceneManager& scenes = world.sceneManager();
  if (scenes.sceneCountInBuildSettings() == 0) {
    std::fprintf(stderr, "ostrak-puzzles: the build list has no boot scene\n");
    return 1;
  }
  if (const auto boot = scenes.LoadScene(scenes.GetScenePathByBuildIndex(0), engine::LoadSceneMode::Single); !boot) {
    std::fprintf(stderr, "ostrak-puzzles: cannot start: the boot scene did not load: %s\n", boot.error().c_str());
    return 1;
  }
  // Both before the boot's first frame: the start level must be known when the configuration
  // arrives, and the autoplayer must see the first level begin.
  if (!options.level.empty()) GameApplication::Instance()->SetStartLevel(options.level);
  if (options.autoplay) engine::SceneObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  return engine::GameLoop(world).Run();
}

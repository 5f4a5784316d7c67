// Ostrak Puzzles: parses the command line, opens the world, loads the boot scene (the first of the
// build list, which stays loaded for the whole run), applies the run's own wishes (a level to start
// at, autoplay) and runs frames until told to stop.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/AutoPlayer.h"
#include "core/GameApplication.h"
#include "core/LevelShots.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineRuntime.h"
#include "engine/app/GameLoop.h"
#include "engine/app/RunReport.h"
#include "engine/app/SessionStart.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/AtomicFile.h"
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

// Fails with the reason unless a file can be made, written and removed in the folder.
engine::Status CheckWritable(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".write-probe";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out || !(out << "ok") || !out.flush()) return engine::Status::Fail(std::strerror(errno));
  }
  std::error_code error;
  std::filesystem::remove(probe, error);
  return error ? engine::Status::Fail(error.message()) : engine::Status::Ok();
}

std::string KnownLevels(const GameApplication& application) {
  std::string names;
  for (const std::string& name : application.ScenesInBuild()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::CommandLine::Parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", parsed.error().c_str());
    return 2;
  }
  engine::CommandLine options = std::move(parsed).value();
  if (options.help) {
    std::fputs(engine::CommandLine::HelpText().c_str(), stdout);
    return 0;
  }
  // Before the seed is used anywhere: a replay may take it from its recording.
  if (const engine::Status session = engine::StartSession(options); !session) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", session.error().c_str());
    return 1;
  }
  if (const engine::Status configured = engine::Application::Configure(options, DefaultAssetsRoot(argv[0]));
      !configured) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", configured.error().c_str());
    return 1;
  }
  // The save file, the preferences and the caches all live there; without them the boot cannot
  // even get past the splash, so the run stops at once and says why.
  if (const engine::Status writable = CheckWritable(engine::Application::persistentDataPath()); !writable) {
    std::fprintf(stderr,
                 "ostrak-puzzles: the data folder %s cannot be written (%s); nothing could be saved, so the game "
                 "stops. Name a writable folder with --data-dir.\n",
                 engine::Application::persistentDataPath().c_str(), writable.error().c_str());
    return 1;
  }

  // Writes a crash cut short leave their temporary files behind; nothing else ever removes them.
  Platform::RemoveStaleTemporaryFiles(engine::Application::persistentDataPath());

  if (const engine::Status report = engine::RunReport::Open(options.reportFile); !report) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", report.error().c_str());
    return 1;
  }

  engine::World world;
  const auto runtime = engine::StartEngineRuntime(world, options);
  if (!runtime) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", runtime.error().c_str());
    return 1;
  }
  // The phone SDK stand-ins answer on the main thread, through this queue.
  const auto platformQueue = Platform::StartMainThreadQueue(world);

  // A --game-info file that cannot be used stops the run before anything talks to a backend.
  if (const auto gameInfo = Ostrak::GameInfo::LoadForRun(); !gameInfo) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", gameInfo.error().c_str());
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
  // arrives, and the autoplayer must see the first level begin. A level the build lacks would
  // only play the fallback level, so it is refused with the names there are.
  if (!options.level.empty()) {
    GameApplication& application = *GameApplication::Instance();
    if (!application.HasScene(options.level)) {
      std::fprintf(stderr,
                   "ostrak-puzzles: --level %s: no such level in this build (names match exactly, case "
                   "included); the levels are: %s\n",
                   options.level.c_str(), KnownLevels(application).c_str());
      return 2;
    }
    application.SetStartLevel(options.level);
  }
  if (options.autoplay) engine::SceneObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  if (!options.levelShotsDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.levelShotsDir, error);
    if (error) {
      std::fprintf(stderr, "ostrak-puzzles: --level-shots %s: %s\n", options.levelShotsDir.c_str(),
                   error.message().c_str());
      return 1;
    }
    engine::SceneObject::Create("LevelShots")->AddComponent<LevelShots>()->folder = options.levelShotsDir;
  }
  return engine::GameLoop(world).Run();
}

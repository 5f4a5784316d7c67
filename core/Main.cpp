// Ostrak Puzzles: parses the command line, opens the world, loads the boot scene (the first of the
// build list, which stays loaded for the whole run) and runs frames until told to stop.
#include <cstdio>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/CoreSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/PhysicsPointerRaycaster.h"
#include "engine/app/RunReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsStartup.h"
#include "engine/render/GraphicsRuntime.h"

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
  const auto coreSystems = engine::StartCoreSystems(world);
  // Window, renderer (the null one when headless), input, UI events and tweens.
  std::string graphicsError;
  const auto graphics = engine::StartGraphics(world, options, graphicsError);
  if (!graphics) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", graphicsError.c_str());
    return 1;
  }
  if (auto error = engine::LoadProjectSettings(world); !error.empty()) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", error.c_str());
    return 1;
  }
  // Physics reads the layer matrix, so it starts after the project settings.
  std::string physicsError;
  const engine::physics::PhysicsBackends physics = engine::physics::StartPhysics(world, physicsError);
  if (!physicsError.empty()) {
    std::fprintf(stderr, "ostrak-puzzles: %s\n", physicsError.c_str());
    return 1;
  }
  const auto audio = engine::audio::StartAudio(world);
  const auto pointerRaycaster = engine::StartPhysicsPointerEvents();

  engine::SceneManager& scenes = world.sceneManager();
  if (scenes.sceneCountInBuildSettings() == 0) {
    std::fprintf(stderr, "ostrak-puzzles: the build list has no boot scene\n");
    return 1;
  }
  std::string error;
  if (!scenes.LoadScene(scenes.GetScenePathByBuildIndex(0), engine::LoadSceneMode::Single, &error)) {
    std::fprintf(stderr, "ostrak-puzzles: cannot start: the boot scene did not load\n");
    return 1;
  }
  return engine::GameLoop(world).Run();
}

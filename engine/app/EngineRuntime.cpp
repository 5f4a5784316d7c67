#include "engine/app/EngineRuntime.h"

#include "engine/app/CoreSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/PhysicsPointerRaycaster.h"

namespace engine {

std::unique_ptr<EngineRuntime> StartEngineRuntime(World& world, const CommandLine& options, std::string& error) {
  auto runtime = std::make_unique<EngineRuntime>();
  runtime->coreSystems = StartCoreSystems(world);
  runtime->graphics = StartGraphics(world, options, error);
  if (!runtime->graphics) return nullptr;
  if (error = LoadProjectSettings(world); !error.empty()) return nullptr;
  // Physics reads the layer matrix, so it starts after the project settings.
  runtime->physics = physics::StartPhysics(world, error);
  if (!error.empty()) return nullptr;
  runtime->audio = std::make_unique<audio::AudioSystem>(world, options.headless ? audio::AudioOutput::None : audio::AudioOutput::Device);
  runtime->pointerRaycaster = StartPhysicsPointerEvents();
  return runtime;
}

}  // namespace engine

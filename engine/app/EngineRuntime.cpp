#include "engine/app/EngineRuntime.h"

#include "engine/app/CoreSystems.h"
#include "engine/app/FrameLog.h"
#include "engine/app/GameLoop.h"
#include "engine/app/PhysicsPointerRaycaster.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A level swap builds the new level's objects while the old one and the result view stay on
// screen: a few milliseconds of building a frame leave room for the frame itself within 16.7 ms.
// Runs on the fixed frame time (headless, scripted, recorded) keep the object count only, so that
// they play out the same on any machine and a recording replays frame for frame.
constexpr double kActivationMillisecondsPerFrame = 4.0;
constexpr int kActivationObjectsPerFrame = 32;

}  // namespace

std::unique_ptr<EngineRuntime> StartEngineRuntime(World& world, const CommandLine& options, std::string& error) {
  if (error = FrameLog::Open(options.frameLogFile); !error.empty()) return nullptr;
  auto runtime = std::make_unique<EngineRuntime>();
  runtime->coreSystems = StartCoreSystems(world);
  runtime->graphics = StartGraphics(world, options, error);
  if (!runtime->graphics) return nullptr;
  if (error = LoadProjectSettings(world); !error.empty()) return nullptr;
  ActivationBudget budget;
  budget.objects = kActivationObjectsPerFrame;
  if (GameLoop::UsesFixedFrameTime(options))
    budget.waitForParsing = true;
  else
    budget.milliseconds = kActivationMillisecondsPerFrame;
  world.sceneManager().SetActivationBudget(budget);
  // Physics reads the layer matrix, so it starts after the project settings.
  runtime->physics = physics::StartPhysics(world, error);
  if (!error.empty()) return nullptr;
  runtime->audio = std::make_unique<audio::AudioSystem>(
      world, options.headless ? audio::AudioOutput::None : audio::AudioOutput::Device);
  runtime->pointerRaycaster = StartPhysicsPointerEvents();
  return runtime;
}

}  // namespace engine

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

Expected<std::unique_ptr<EngineRuntime>> StartEngineRuntime(World& world, const CommandLine& options) {
  using Started = Expected<std::unique_ptr<EngineRuntime>>;
  if (const Status log = FrameLog::Open(options.frameLogFile); !log) return Started::Fail(log.error());
  auto runtime = std::make_unique<EngineRuntime>();
  runtime->coreSystems = StartCoreSystems(world);
  auto graphics = StartGraphics(world, options);
  if (!graphics) return Started::Fail(graphics.error());
  runtime->graphics = std::move(graphics).value();
  if (const Status settings = LoadProjectSettings(world); !settings) return Started::Fail(settings.error());
  ActivationBudget budget;
  budget.objects = kActivationObjectsPerFrame;
  if (GameLoop::UsesFixedFrameTime(options))
    budget.waitForParsing = true;
  else
    budget.milliseconds = kActivationMillisecondsPerFrame;
  world.sceneManager().SetActivationBudget(budget);
  // Physics reads the layer matrix, so it starts after the project settings.
  auto physics = physics::StartPhysics(world);
  if (!physics) return Started::Fail(physics.error());
  runtime->physics = std::move(physics).value();
  runtime->audio = std::make_unique<audio::AudioSystem>(
      world, options.headless ? audio::AudioOutput::None : audio::AudioOutput::Device);
  runtime->pointerRaycaster = StartPhysicsPointerEvents();
  return Started::Ok(std::move(runtime));
}

}  // namespace engine

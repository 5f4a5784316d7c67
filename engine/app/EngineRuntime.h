#pragma once
// Everything a run of the game needs below the game itself, started in the order the systems
// depend on each other: the web pump, window or null renderer with input and tweens, the project
// settings, both physics worlds, audio and world pointer events. The game's executable and the
// tests that play real scenes share it, so a scene runs under tests as it runs in the game.
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/app/PhysicsStartup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class WorldRaycaster;

struct EngineRuntime {
  std::unique_ptr<EngineSystem> coreSystems;
  std::unique_ptr<GraphicsRuntime> graphics;
  physics::PhysicsBackends physics;
  std::unique_ptr<audio::AudioSystem> audio;
  std::shared_ptr<WorldRaycaster> pointerRaycaster;
};

// Starts it all in world (Application::Configure has run), or says why a part cannot start. The
// result must go before the world does.
Expected<std::unique_ptr<EngineRuntime>> StartEngineRuntime(World& world, const CommandLine& options);

}  // namespace engine

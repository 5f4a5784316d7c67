#pragma once
// The back ends every run needs whatever the mode: the web-request pump. Rendering, input,
// physics and audio add their own systems.
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class World;

// Registers the systems with the world and applies --offline; the result keeps them alive.
std::unique_ptr<EngineSystem> StartCoreSystems(World& world);

}  // namespace engine

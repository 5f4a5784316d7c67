#include "engine/app/CoreSystems.h"

#include "engine/app/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequestSystem.h"

namespace engine {
namespace {

// Transfers advance at the start of each frame, so a routine polling isDone sees a finished
// request in the same frame.
class WebRequestPump final : public EngineSystem {
 public:
  void BeginFrame() override { WebRequestSystem::Instance().Pump(); }
};

}  // namespace

std::unique_ptr<EngineSystem> StartCoreSystems(World& world) {
  Reachability::SetForcedOffline(Application::commandLine().offline);
  auto pump = std::make_unique<WebRequestPump>();
  world.AddSystem(pump.get());
  return pump;
}

}  // namespace engine

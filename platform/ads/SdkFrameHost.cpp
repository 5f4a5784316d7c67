/*
 * Keeps a process-wide list of named steps and runs it from the Update of a component on a
 * persistent scene object. The list does not belong to a world, while the object is looked up or
 * created on demand in the current one. The list has no lock.
 */
#include "platform/ads/SdkFrameHost.h"

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace Platform {
namespace {

std::vector<std::pair<std::string, SdkFrameHost::Step>>& Steps() {
  static std::vector<std::pair<std::string, SdkFrameHost::Step>> steps;
  return steps;
}

}  // namespace

// The component that gives the stand-ins their frame.
class SdkFrameHostComponent final : public engine::Component {
  OSTRAK_OBJECT(SdkFrameHostComponent)

 public:
  void Update() override {
    // A step may register or stop steps; run the ones known when the frame began.
    const auto steps = Steps();
    // A step stopped by an earlier one in the same frame still runs this once, because the copy
    // holds it.
    for (const auto& [name, step] : steps) step();
  }
};

OSTRAK_REGISTER(SdkFrameHostComponent, "Platform.SdkFrameHost") { type.Base<engine::Component>(); }

void SdkFrameHost::Run(const std::string& name, Step step) {
  // Without a world this makes no object, yet the step is kept and runs once a later call has
  // created the host.
  Object();
  for (auto& entry : Steps()) {
    if (entry.first == name) {
      entry.second = std::move(step);
      return;
    }
  }
  Steps().emplace_back(name, std::move(step));
}

void SdkFrameHost::Stop(const std::string& name) {
  std::erase_if(Steps(), [&](const auto& entry) { return entry.first == name; });
}

engine::SceneObject* SdkFrameHost::Object() {
  if (!engine::World::Exists()) return nullptr;
  engine::World& world = engine::World::Current();
  if (auto* existing = world.FindObjectOfType<SdkFrameHostComponent>(true)) return &existing->sceneObject();
  engine::SceneObject* host = engine::SceneObject::Create("PlatformSdks");
  host->AddComponent<SdkFrameHostComponent>();
  world.DontDestroyOnLoad(*host);
  return host;
}

}  // namespace Platform

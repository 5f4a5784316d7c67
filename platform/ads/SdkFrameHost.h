#pragma once
// Where the stand-in SDKs do their per-frame work and hang what they draw: one scene object that
// survives scene loads, made on first need in the running world, with a component that runs every
// registered step once per frame. A phone SDK runs on its own threads and draws in its own views;
// here it gets the frame and the objects the engine offers.
#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace Platform {

class SdkFrameHost {
 public:
  SdkFrameHost() = delete;

  using Step = std::function<void()>;

  // Runs step every frame from the next one on, in the order registered; a name given again
  // replaces its step. Makes the host object when the world has none.
  static void Run(const std::string& name, Step step);
  static void Stop(const std::string& name);
  // The host object of the running world (made when missing); none without a world.
  static engine::SceneObject* Object();
};

}  // namespace Platform

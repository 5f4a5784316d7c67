#pragma once
// A back end the frame loop drives: input, physics, rendering, audio, web requests. Each hook is
// called at its fixed point of the frame; see World::RunFrame.
namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before anything else in a frame: read input, pump transfers.
  virtual void BeginFrame() {}
  // After the physics-step hooks of the components: advance the simulation by one fixed step and
  // deliver its contact callbacks.
  virtual void FixedStep(float /*step*/) {}
  // After the after-frame hooks: draw.
  virtual void Render() {}
  // After the end-of-frame routines, before deferred destruction.
  virtual void EndFrame() {}
};

}  // namespace engine

#pragma once
// Watches a particle effect and reports once when it has finished (children included), so pooled
// effects can go back to their pool. Watching starts with Play or Stop; each report uses up the
// callback, so a later Play needs a new one.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

class ParticleSystemLifeCheck final : public engine::Component {
  OSTRAK_OBJECT(ParticleSystemLifeCheck)

 public:
  std::function<void(engine::SceneObject*)> ItemStoppedCallback;
  bool shouldCheckAlive = false;

  void Awake() override;
  void Update() override;

  void Play();
  void Stop();
  engine::ParticleSystem* effect() const { return effect_.get(); }

 private:
  engine::Ref<engine::ParticleSystem> effect_;
};

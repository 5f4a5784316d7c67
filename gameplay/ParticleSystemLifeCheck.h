#pragma once
// Watches a particle effect and reports once when it has finished (children included), so pooled
// effects can go back to their pool. Watching starts with Play or Stop; each report uses up the
// callback, so a later Play needs a new one.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class SceneObjectPool;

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
  // Takes an effect from the pool, plays it at a world position and gives it back to the pool when
  // it has finished; none when the pool has no copy with this component.
  static ParticleSystemLifeCheck* PlayPooledAt(SceneObjectPool* pool, const glm::vec3& position);
  engine::ParticleSystem* effect() const { return effect_.get(); }

 private:
  engine::Ref<engine::ParticleSystem> effect_;
};

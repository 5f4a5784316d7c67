#include "gameplay/ParticleSystemLifeCheck.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/SceneObjectPool.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(ParticleSystemLifeCheck, "ParticleSystemLifeCheck") { type.Base<engine::Component>(); }

void ParticleSystemLifeCheck::Awake() {
  effect_ = sceneObject().GetComponent<engine::ParticleSystem>();
  if (!effect_)
    Ostrak::Logger::Error("No particle effect on " + sceneObject().name(), "[ParticleSystemLifeCheck]", &sceneObject());
}

void ParticleSystemLifeCheck::Play() {
  if (effect_) effect_->Play();
  shouldCheckAlive = true;
}

void ParticleSystemLifeCheck::Stop() {
  if (effect_) effect_->Stop();
  shouldCheckAlive = true;
}

ParticleSystemLifeCheck* ParticleSystemLifeCheck::PlayPooledAt(SceneObjectPool* pool, const glm::vec3& position) {
  ParticleSystemLifeCheck* effect = pool ? pool->Get<ParticleSystemLifeCheck>() : nullptr;
  if (!effect) return nullptr;
  effect->transform().SetPosition(position);
  effect->sceneObject().SetActive(true);
  effect->ItemStoppedCallback = [pool](engine::SceneObject* finished) { pool->Deactive(finished); };
  effect->Play();
  return effect;
}

// An object without an effect has nothing to wait for: it counts as finished, so a pooled copy
// still goes back to its pool.
void ParticleSystemLifeCheck::Update() {
  if (!shouldCheckAlive || !ItemStoppedCallback) return;
  if (effect_ && effect_->IsAlive(true)) return;
  // Taken out before the call, so a callback that plays the effect again may set a new one.
  auto callback = std::move(ItemStoppedCallback);
  ItemStoppedCallback = nullptr;
  callback(&sceneObject());
}

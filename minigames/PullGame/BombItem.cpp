/*
 * Sets a bomb off once, on touching a candy or another bomb or on meeting a trigger of the Item
 * layer, and spreads its blast. The two callbacks decide whether candies are destroyed and the
 * level lost, while OnExplode does the sound, the effect, the push and the removal. They share
 * willexplode, which BeginGame clears and OnExplode sets.
 */
#include "minigames/PullGame/BombItem.h"

#include <algorithm>
#include <vector>

#include "audio/SoundSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "minigames/PullGame/CandyItem.h"
#include "minigames/PullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PullGame {

OSTRAK_REGISTER(BombItem, "PullGame.BombItem") {
  type.Base<GameItem>();
  type.Field("objExplode", &BombItem::objExplode);
  type.Field("radius", &BombItem::radius);
  type.Field("power", &BombItem::power);
}

void BombItem::BeginGame() {
  GameItem::BeginGame();
  willexplode = false;
  endLayer = engine::Layers::NameToLayer("Item");
}

void BombItem::OnCollisionEnter(const engine::physics::Collision& collision) {
  if (!game || willexplode || !collision.sceneObject) return;
  // Tested first, so a name that held both words would count as a candy.
  if (NameHolds(*collision.sceneObject, "candy")) {
    OnExplode(true);
    SetLose();
  } else if (NameHolds(*collision.sceneObject, "bomb")) {
    OnExplode(false);
  }
}

void BombItem::OnTriggerEnter(engine::physics::Collider& other) {
  if (!game || willexplode || other.sceneObject().layer() != endLayer) return;
  OnExplode(false);
}

void BombItem::OnExplode(bool destroyCandy) {
  if (willexplode) return;
  // Set before the blast, since the bomb exists for another 0.2 seconds and further contacts in
  // that time must not set it off again.
  willexplode = true;
  HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3);
  const glm::vec3 center = transform().position();
  if (engine::SceneObject* effect = objExplode.get()) {
    // Detached because the effect lasts 2 seconds, while the bomb shrinks to nothing in 0.1 and is
    // destroyed after 0.2; as its child the effect would shrink and go with it.
    effect->transform().SetParent(nullptr);
    effect->SetActive(true);
    engine::Destroy(effect, EFFECT_LIFETIME);
  }
  // A body of several shapes is thrown once.
  std::vector<engine::physics::Rigidbody*> thrown;
  for (engine::physics::Collider* collider : engine::physics::Physics::OverlapSphere(center, radius)) {
    engine::physics::Rigidbody* body = collider->attachedRigidbody();
    if (body && std::find(thrown.begin(), thrown.end(), body) == thrown.end()) {
      thrown.push_back(body);
      body->AddExplosionForce(power, center, radius, UPWARDS_MODIFIER);
    }
    // Reached for colliders without a body too: they get no push but may still belong to a candy.
    if (!destroyCandy) continue;
    CandyItem* candy = collider->sceneObject().GetComponent<CandyItem>();
    if (!candy) continue;
    engine::Tweens::Scale(candy->transform(), 0.f, CANDY_SHRINK_TIME);
    // The same time as the shrinking, so the candy goes as its scale reaches 0.
    engine::Destroy(&candy->sceneObject(), CANDY_SHRINK_TIME);
  }
  engine::Tweens::Scale(transform(), 0.f, BOMB_SHRINK_TIME);
  engine::Destroy(&sceneObject(), BOMB_LIFETIME);
}

}  // namespace PullGame

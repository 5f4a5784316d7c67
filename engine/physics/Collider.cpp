/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it and
 * destruction discards its state. Without a current PhysicsSystem these steps do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

OSTRAK_REGISTER(Collider, "Collider") {
  type.Base<Component>();
  type.Field("isTrigger", &Collider::isTrigger_);
  type.Field("center", &Collider::center_);
  type.Field("friction", &Collider::friction_);
  type.Field("bounciness", &Collider::bounciness_);
}

Collider::~Collider() {
  // Without a state the world holds nothing for this collider, so there is nothing to discard.
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && state_) system->world().Discard(*this);
}

void Collider::SetTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider::SetCenter(const glm::vec3& center) { center_ = center; }

void Collider::SetFriction(float friction) {
  // Friction has a lower limit only, while bounciness below is held to 0 to 1, so 1.5 becomes 1.
  friction_ = friction < 0 ? 0 : friction;
  ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness < 0 ? 0 : (bounciness > 1 ? 1 : bounciness);
  ShapeChanged();
}

// Null while the collider has no state or its state has no owning body.
Rigidbody* Collider::attachedRigidbody() const { return state_ && state_->owner ? state_->owner->component : nullptr; }

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->world().Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->world().Remove(*this);
}

}  // namespace engine::physics

/*
 * Holds the settings shared by the 2D shapes and ties a collider to the 2D world. Setters store a
 * value and raise the shape version without touching live fixtures. Enabling and disabling add and
 * remove the collider, and queries answer from the state the world attached.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Physics2DObjects.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics2d {

OSTRAK_REGISTER(Collider2D, "Collider2D") {
  type.Base<Component>();
  type.Field("isTrigger", &Collider2D::isTrigger_);
  type.Field("offset", &Collider2D::offset_);
  type.Field("friction", &Collider2D::friction_);
  type.Field("bounciness", &Collider2D::bounciness_);
}

Collider2D::~Collider2D() {
  // A collider that still has state is discarded from the world before its memory goes; once the
  // system is gone there is nothing to call.
  if (Physics2DSystem* system = Physics2DSystem::Current(); system && state_) system->world().Discard(*this);
}

void Collider2D::SetTrigger(bool trigger) {
  // Setting the same value leaves the version alone.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction < 0 ? 0 : friction;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness < 0 ? 0 : (bounciness > 1 ? 1 : bounciness);
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Null without state, without an owner, or when the owner has no component.
  return state_ && state_->owner ? state_->owner->component : nullptr;
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
  // Outside a world there are no fixtures, so no point is inside.
  if (!state_) return false;
  for (const b2Fixture* fixture : state_->fixtures)
    if (fixture->TestPoint(ToB2(point))) return true;
  return false;
}

void Collider2D::OnEnable() {
  if (Physics2DSystem* system = Physics2DSystem::Current()) system->world().Add(*this);
}

void Collider2D::OnDisable() {
  if (Physics2DSystem* system = Physics2DSystem::Current()) system->world().Remove(*this);
}

}  // namespace engine::physics2d

/*
 * Ties a joint's life to the physics world: enabling adds it, disabling or destroying it removes
 * it if it still has a state. Setters never touch the constraint themselves; they store the value
 * and raise the placement version.
 */
#include "engine/physics/Joint.h"

#include "engine/core/TypeRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

OSTRAK_REGISTER(Joint, "Joint") {
  type.Base<Component>();
  type.Field("connectedBody", &Joint::connectedBody_);
  type.Field("anchor", &Joint::anchor_);
  type.Field("enableCollision", &Joint::enableCollision_);
  type.Field("breakForce", &Joint::breakForce_);
}

Joint::~Joint() {
  // There may be no physics system any more at this point, for instance during shutdown, so both
  // it and the state are checked.
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && state_) system->world().Remove(*this);
}

void Joint::OnEnable() {
  broken_ = false;
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->world().Add(*this);
}

void Joint::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::Current(); system && state_) system->world().Remove(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  PlacementChanged();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
  anchor_ = anchor;
  PlacementChanged();
}

void Joint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  // Nothing moves here, but the raised version has the world re-create the constraint.
  PlacementChanged();
}

}  // namespace engine::physics

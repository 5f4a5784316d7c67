/*
 * Holds a body's settings and turns calls from game code into changes on its Bullet body. While
 * state_ is null the object is outside a world, and velocities and moves go to its own fields and
 * transform; once it is set, the Bullet body holds the live velocities. New velocities, teleports
 * and impulses act at once, whereas continuous forces and moves gather in pending_ and move_ until
 * TakePendingForces and TakePendingMove hand them over. Changes to mass, gravity, kinematic mode
 * and constraints only raise a version number for the world to read.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {
namespace {

constexpr float kMinimumMass = 1e-7f;

// Null when the body is in no world or the physics system is already gone, so callers such as the
// destructor then leave the world alone.
PhysicsWorld* WorldFor(const BodyState* state) {
  PhysicsSystem* system = PhysicsSystem::Current();
  return state && system ? &system->world() : nullptr;
}

// Shortens the vector and keeps its axis: (0, 0, 10) with a limit of 7 becomes (0, 0, 7).
glm::vec3 Clamped(const glm::vec3& angular, float limit) {
  const float speed = glm::length(angular);
  return speed > limit && speed > 0 ? angular * (limit / speed) : angular;
}

}  // namespace

OSTRAK_REGISTER(Rigidbody, "Rigidbody") {
  type.Base<Component>();
  type.Field("mass", &Rigidbody::mass_);
  type.Field("drag", &Rigidbody::drag_);
  type.Field("angularDrag", &Rigidbody::angularDrag_);
  type.Field("useGravity", &Rigidbody::useGravity_);
  type.Field("isKinematic", &Rigidbody::isKinematic_);
  type.Field("constraints", &Rigidbody::constraints_);
  type.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
  type.Field("velocity", &Rigidbody::velocity_);
  type.Field("angularVelocity", &Rigidbody::angularVelocity_);
}

Rigidbody::Rigidbody() : maxAngularVelocity_(PhysicsSettings::Current().defaultMaxAngularVelocity) {}

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* world = WorldFor(state_)) world->Discard(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->world().Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = WorldFor(state_)) world->Remove(*this);
  // A body enabled again starts at rest, with nothing pending.
  velocity_ = angularVelocity_ = glm::vec3(0);
  pending_ = {};
  move_ = {};
}

void Rigidbody::SetMass(float mass) {
  // Bullet takes a mass of 0 to mean a static body, and AddForce divides by mass_, so zero and
  // negative values are raised to the minimum.
  mass_ = std::max(mass, kMinimumMass);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetConstraints(int constraints) {
  // Drops bits that are no freeze flag: 3 becomes 2.
  constraints_ = constraints & RigidbodyConstraints::FreezeAll;
  SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Unfreezing clears all three rotation axes, even one frozen on its own: 18 (X position and X
  // rotation) becomes 2.
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

glm::vec3 Rigidbody::velocity() const { return state_ ? ToGlm(state_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!state_) {
    velocity_ = velocity;
    return;
  }
  state_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body whatever its velocity, so a non-zero one has to wake it.
  // Setting zero leaves a sleeping body asleep.
  if (velocity != glm::vec3(0) && !state_->kinematic) state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return state_ ? ToGlm(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  // Clamped before the wake test, so with a limit of 0 this call does not wake the body.
  const glm::vec3 clamped = Clamped(velocity, maxAngularVelocity_);
  if (!state_) {
    angularVelocity_ = clamped;
    return;
  }
  state_->body->setAngularVelocity(ToBt(clamped));
  if (clamped != glm::vec3(0) && !state_->kinematic) state_->body->activate(true);
}

glm::vec3 Rigidbody::position() const {
  PhysicsWorld* world = WorldFor(state_);
  return world ? world->BodyPosition(*state_) : transform().position();
}

glm::quat Rigidbody::rotation() const {
  PhysicsWorld* world = WorldFor(state_);
  return world ? world->BodyRotation(*state_) : transform().rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
  Transform& t = transform();
  t.SetPosition(position);
  if (PhysicsWorld* world = WorldFor(state_)) {
    // Read back from the transform, since a trip through the parent's space may round the value.
    // The same values go into seenPosition and seenRotation, so the world's record agrees with the
    // object.
    world->Teleport(*state_, t.position(), t.rotation());
    state_->seenPosition = t.position();
    state_->seenRotation = t.rotation();
  }
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  Transform& t = transform();
  t.SetRotation(rotation);
  if (PhysicsWorld* world = WorldFor(state_)) {
    world->Teleport(*state_, t.position(), t.rotation());
    state_->seenPosition = t.position();
    state_->seenRotation = t.rotation();
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  if (!state_) {
    transform().SetPosition(position);
    return;
  }
  // A later call replaces a target that has not been taken yet. The separate flags let a position
  // move leave the rotation alone.
  move_.hasPosition = true;
  move_.position = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  if (!state_) {
    transform().SetRotation(rotation);
    return;
  }
  move_.hasRotation = true;
  move_.rotation = glm::normalize(rotation);
}

glm::vec3 Rigidbody::centerOfMass() const { return transform().InverseTransformPoint(worldCenterOfMass()); }

glm::vec3 Rigidbody::worldCenterOfMass() const {
  PhysicsWorld* world = WorldFor(state_);
  return world ? world->CenterOfMass(*state_) : transform().position();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  // Forces move only simulated bodies, as kinematic ones follow their code.
  if (isKinematic_ || !isActiveAndEnabled()) return;
  switch (mode) {
    case ForceMode::Force:
      pending_.force += force;
      break;
    case ForceMode::Acceleration:
      pending_.acceleration += force;
      break;
    case ForceMode::Impulse:
      // Unlike Bullet's own impulse calls, setting a velocity ignores the linear factor, so it is
      // applied here to keep frozen axes still. An impulse of 10 on a mass of 2 adds 5.
      SetVelocity(velocity() + force / mass_ * ToGlm(state_ ? state_->body->getLinearFactor() : btVector3(1, 1, 1)));
      return;
    case ForceMode::VelocityChange:
      SetVelocity(velocity() + force * ToGlm(state_ ? state_->body->getLinearFactor() : btVector3(1, 1, 1)));
      return;
  }
  pending_.any = true;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_ || !isActiveAndEnabled()) return;
  const glm::vec3 factor = ToGlm(state_ ? state_->body->getAngularFactor() : btVector3(1, 1, 1));
  switch (mode) {
    case ForceMode::Force:
      pending_.torque += torque;
      break;
    case ForceMode::Acceleration:
      pending_.angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      // The inertia tensor belongs to the Bullet body, so an angular impulse has no effect without
      // one.
      if (state_)
        SetAngularVelocity(angularVelocity() + ToGlm(state_->body->getInvInertiaTensorWorld() * ToBt(torque)) * factor);
      return;
    case ForceMode::VelocityChange:
      SetAngularVelocity(angularVelocity() + torque * factor);
      return;
  }
  pending_.any = true;
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  AddForce(force, mode);
  // A force of (0, 10, 0) applied 2 units along x from the centre of mass gives a torque of (0, 0,
  // 20).
  AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 center = worldCenterOfMass();
  const float distance = glm::length(center - position);
  if (radius > 0 && distance > radius) return;
  // Falls off linearly: a force of 100 with radius 5 is 60 at distance 2 and 0 at the edge.
  const float magnitude = radius > 0 ? force * (1 - distance / radius) : force;
  // Only the direction uses the lowered origin; the distance above is from the true position.
  const glm::vec3 away = center - (position - glm::vec3(0, upwardsModifier, 0));
  const float length = glm::length(away);
  const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
  AddForce(direction * magnitude, mode);
}

bool Rigidbody::IsSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!state_ || state_->kinematic) return;
  // Cleared so that the body does not take up its old motion when it wakes.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (state_ && !state_->kinematic) state_->body->activate(true);
}

// Copies and clears, so a queued force is handed out once, and those added afterwards wait for the
// next call.
Rigidbody::PendingForces Rigidbody::TakePendingForces() {
  PendingForces taken = pending_;
  pending_ = {};
  return taken;
}

Rigidbody::PendingMove Rigidbody::TakePendingMove() {
  PendingMove taken = move_;
  move_ = {};
  return taken;
}

}  // namespace engine::physics

/*
 * Every call here takes one of two paths, depending on whether the world has given the component a
 * Body2DState. With one, velocities and forces go straight to the Box2D body; without one, they
 * are kept in fields or written to the transform. Setters for type, mass, gravity and drag never
 * touch the body: they store the value and raise a version counter through which the world can
 * notice the change. Moves are queued in move_ until the world takes them. Angles are degrees here
 * and radians in Box2D, so they are converted at this border.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Physics2DObjects.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine::physics2d {
namespace {

constexpr float kMinimumMass = 1e-4f;

// Null when the body was never registered or the system is already gone, so teardown in either
// order does nothing.
Physics2DWorld* WorldFor(const Body2DState* state) {
  Physics2DSystem* system = Physics2DSystem::Current();
  return state && system ? &system->world() : nullptr;
}

}  // namespace

OSTRAK_REGISTER(Rigidbody2D, "Rigidbody2D") {
  type.Base<Component>();
  type.Field("bodyType", &Rigidbody2D::bodyType_);
  type.Field("mass", &Rigidbody2D::mass_);
  type.Field("gravityScale", &Rigidbody2D::gravityScale_);
  type.Field("drag", &Rigidbody2D::drag_);
  type.Field("angularDrag", &Rigidbody2D::angularDrag_);
  type.Field("freezeRotation", &Rigidbody2D::freezeRotation_);
  type.Field("velocity", &Rigidbody2D::velocity_);
  type.Field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

Rigidbody2D::~Rigidbody2D() {
  if (Physics2DWorld* world = WorldFor(state_)) world->Discard(*this);
}

void Rigidbody2D::OnEnable() {
  if (Physics2DSystem* system = Physics2DSystem::Current()) system->world().Add(*this);
}

// Clearing the fields last means a body enabled again starts at rest and without a stale move,
// unless code sets a velocity while it is disabled.
void Rigidbody2D::OnDisable() {
  if (Physics2DWorld* world = WorldFor(state_)) world->Remove(*this);
  velocity_ = glm::vec2(0);
  angularVelocity_ = 0;
  move_ = {};
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  SettingsChanged();
}

// The floor keeps the division by mass_ in AddForce finite: a mass of 0 becomes 0.0001.
void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(mass, kMinimumMass);
  SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  SettingsChanged();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::max(drag, 0.f);
  SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.f);
  SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  SettingsChanged();
}

glm::vec2 Rigidbody2D::velocity() const { return state_ ? ToGlm(state_->body->GetLinearVelocity()) : velocity_; }

// A zero velocity doesn't wake a sleeping body, so code that sets zero each frame lets it rest.
void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
  if (!state_) {
    velocity_ = velocity;
    return;
  }
  state_->body->SetLinearVelocity(ToB2(velocity));
  if (velocity != glm::vec2(0)) state_->body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  return state_ ? glm::degrees(state_->body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!state_) {
    angularVelocity_ = degreesPerSecond;
    return;
  }
  state_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
  if (degreesPerSecond != 0) state_->body->SetAwake(true);
}

glm::vec2 Rigidbody2D::position() const {
  return state_ ? ToGlm(state_->body->GetPosition()) : glm::vec2(transform().position());
}

// Without a body, the angle is that of the turned x axis seen in the xy plane: a quarter turn
// gives (0, 1), so 90. This path stays within -180 to 180, while a Box2D angle can grow past a
// full turn.
float Rigidbody2D::rotation() const {
  if (state_) return glm::degrees(state_->body->GetAngle());
  const glm::vec3 x = transform().rotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(x.y, x.x));
}

// A second call before the world takes the move replaces the first; position and rotation are
// queued independently. The direct path keeps the object's z.
void Rigidbody2D::MovePosition(const glm::vec2& position) {
  if (!state_) {
    transform().SetPosition(glm::vec3(position, transform().position().z));
    return;
  }
  move_.hasPosition = true;
  move_.position = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!state_) {
    transform().SetRotation(AngleAxis(degrees, glm::vec3(0, 0, 1)));
    return;
  }
  move_.hasRotation = true;
  move_.rotation = degrees;
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic || !isActiveAndEnabled()) return;
  if (!state_) {
    // An impulse of 10 on a mass of 2 adds 5 to the stored velocity. A continuous force needs a
    // step to act over, so it is dropped.
    if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    state_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    state_->body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic || !isActiveAndEnabled() || !state_) return;
  if (mode == ForceMode2D::Impulse)
    state_->body->ApplyAngularImpulse(torque, true);
  else
    state_->body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const { return state_ && !state_->body->IsAwake(); }

// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
  if (state_) state_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (state_) state_->body->SetAwake(true);
}

// Reading empties the queue, so a move is applied once.
Rigidbody2D::PendingMove Rigidbody2D::TakePendingMove() {
  PendingMove taken = move_;
  move_ = {};
  return taken;
}

}  // namespace engine::physics2d

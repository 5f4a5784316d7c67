/*
 * Supplies a Bullet hinge and keeps its limits and motor up to date. Changing the axis raises the
 * placement version so the constraint is made anew, while limits and motor settings are just
 * stored and reach Bullet through Configure before each step. Angles are held in degrees and
 * converted to radians at the Bullet calls.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

OSTRAK_REGISTER(HingeJoint, "HingeJoint") {
  type.Base<Joint>();
  type.Field("axis", &HingeJoint::axis_);
  type.Field("useLimits", &HingeJoint::useLimits_);
  type.Field("minAngle", &HingeJoint::minAngle_);
  type.Field("maxAngle", &HingeJoint::maxAngle_);
  type.Field("useMotor", &HingeJoint::useMotor_);
  type.Field("motorTargetVelocity", &HingeJoint::motorTargetVelocity_);
  type.Field("motorForce", &HingeJoint::motorForce_);
}

void HingeJoint::SetAxis(const glm::vec3& axis) {
  // A refused axis also leaves the placement version alone, so the constraint is not rebuilt for
  // nothing.
  if (glm::dot(axis, axis) <= 0) {
    LogSink::Write(LogSeverity::Error, "HingeJoint: a hinge axis cannot be zero; keeping the axis it has");
    return;
  }
  axis_ = axis;
  PlacementChanged();
}

glm::vec3 HingeJoint::LocalAxis() const { return glm::dot(axis_, axis_) > 0 ? axis_ : glm::vec3(0, 0, 1); }

void HingeJoint::SetLimits(float minAngle, float maxAngle) {
  // SetLimits(30, -45) stores -45 and 30.
  minAngle_ = std::min(minAngle, maxAngle);
  maxAngle_ = std::max(minAngle, maxAngle);
}

float HingeJoint::angle() const {
  const JointState* joint = state();
  if (!joint || !joint->constraint) return 0;
  // The cast holds because MakeConstraint creates nothing but hinge constraints.
  auto& hinge = static_cast<btHingeConstraint&>(*joint->constraint);
  return glm::degrees(hinge.getHingeAngle());
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, const btTransform& ownFrame,
                                                              btRigidBody& connected,
                                                              const btTransform& connectedFrame) const {
  return std::make_unique<btHingeConstraint>(own, connected, ownFrame, connectedFrame);
}

void HingeJoint::Configure(btTypedConstraint& constraint, float dt) const {
  auto& hinge = static_cast<btHingeConstraint&>(constraint);
  if (useLimits_) {
    // Ordered again because the registered fields can be filled without going through SetLimits,
    // and a reversed pair would free the hinge.
    hinge.setLimit(glm::radians(std::min(minAngle_, maxAngle_)), glm::radians(std::max(minAngle_, maxAngle_)));
  } else {
    // A lower limit above the upper one leaves the hinge free.
    hinge.setLimit(1, -1);
  }
  // A body never turns faster than its cap; a motor asked for more would drag the anchor along
  // while the cap holds the spin back.
  float target = glm::radians(motorTargetVelocity_);
  if (const Rigidbody* body = sceneObject().GetComponent<Rigidbody>())
    target = std::clamp(target, -body->maxAngularVelocity(), body->maxAngularVelocity());
  // Bullet takes the largest impulse per step, not a torque: 10 N·m over a step of 0.02 s gives
  // 0.2.
  hinge.enableAngularMotor(useMotor_, target, motorForce_ * dt);
}

}  // namespace engine::physics

#pragma once
// A joint that lets its body turn about one axis through the anchor, relative to the connected
// body (or the world). Angles are in degrees, measured from the pose the joint was made in,
// positive counter-clockwise about the axis (right-hand rule).
//
// Limits keep the angle within [minAngle, maxAngle]. The motor drives the relative turning speed
// towards motorTargetVelocity (degrees per second) with at most motorForce (N·m) of torque, and
// never beyond the body's angular-velocity cap.
#include <glm/glm.hpp>

#include "engine/physics/Joint.h"

namespace engine::physics {

class HingeJoint final : public Joint {
  OSTRAK_OBJECT(HingeJoint)

 public:
  glm::vec3 axis() const { return axis_; }
  // Zero axes are refused; the axis need not be of unit length.
  void SetAxis(const glm::vec3& axis);

  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use) { useLimits_ = use; }
  float minAngle() const { return minAngle_; }
  float maxAngle() const { return maxAngle_; }
  // Swapped when given the wrong way round.
  void SetLimits(float minAngle, float maxAngle);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use) { useMotor_ = use; }
  float motorTargetVelocity() const { return motorTargetVelocity_; }
  void SetMotorTargetVelocity(float degreesPerSecond) { motorTargetVelocity_ = degreesPerSecond; }
  float motorForce() const { return motorForce_; }
  void SetMotorForce(float force) { motorForce_ = force < 0 ? 0 : force; }

  // The current angle, and 0 while the joint is not acting.
  float angle() const;

  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, const btTransform& ownFrame,
                                                    btRigidBody& connected,
                                                    const btTransform& connectedFrame) const override;
  void Configure(btTypedConstraint& constraint, float dt) const override;
  // A zero axis (from a scene file) falls back to z.
  glm::vec3 LocalAxis() const override;

 private:
  glm::vec3 axis_{0, 0, 1};
  bool useLimits_ = false;
  float minAngle_ = -90;
  float maxAngle_ = 90;
  bool useMotor_ = false;
  float motorTargetVelocity_ = 0;
  float motorForce_ = 0;
};

}  // namespace engine::physics

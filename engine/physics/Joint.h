#pragma once
// Base of the 3D joints. A joint sits on an object with a Rigidbody and ties that body to its
// connected body, or to the world when there is none. The anchor (and a hinge's axis) are in the
// joint object's local space; where the anchor lies on the connected body is taken once, when the
// joint first acts or its placement settings change, so the joint holds the pose it was made in.
//
// The joint follows its body through collider changes: when the body's shapes are rebuilt (its
// centre of mass moves), the world re-creates the constraint against the new body frame and the
// joint keeps the same anchor and rest pose. While either body is disabled the joint does nothing.
//
// Break force (N; the default never breaks): a step in which the joint has to push harder than that breaks it for good.
// The joint then lets go, components on its object that implement JointBreakListener hear of it, and isBroken() stays
// true until the joint is disabled and enabled again.
#include <cstdint>
#include <limits>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine::physics {

class Rigidbody;
struct JointState;

class Joint : public Component {
  OSTRAK_OBJECT(Joint)

 public:
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body);
  glm::vec3 anchor() const { return anchor_; }
  void SetAnchor(const glm::vec3& anchor);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = force < 0 ? 0 : force; }
  bool isBroken() const { return broken_; }

  // --- used by the physics world ---
  // The constraint between the two bodies' centre-of-mass frames; frames are where the joint sits
  // in each (the own frame's z axis is a hinge's axis). connected is none for the world.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, const btTransform& ownFrame,
                                                            btRigidBody& connected,
                                                            const btTransform& connectedFrame) const = 0;
  // Settings that may change every step (motors, limits), applied before each step of dt seconds.
  virtual void Configure(btTypedConstraint& /*constraint*/, float /*dt*/) const {}
  // The joint axis in the object's local space; z for joints without one.
  virtual glm::vec3 LocalAxis() const { return {0, 0, 1}; }
  // Counts changes that move where the joint sits, so the world re-creates it.
  uint64_t placementVersion() const { return placementVersion_; }
  JointState* state() const { return state_; }
  void SetState(JointState* state) { state_ = state; }
  void MarkBroken() { broken_ = true; }

 protected:
  void PlacementChanged() { ++placementVersion_; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Rigidbody> connectedBody_;
  glm::vec3 anchor_{0};
  bool enableCollision_ = false;
  float breakForce_ = std::numeric_limits<float>::max();  // never breaks
  bool broken_ = false;
  uint64_t placementVersion_ = 0;
  JointState* state_ = nullptr;
};

}  // namespace engine::physics

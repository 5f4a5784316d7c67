/*
 * Supplies the Bullet constraint that locks two bodies together, leaving settings, lifetime and
 * breaking to the Joint base.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/TypeRegistration.h"

namespace engine::physics {

OSTRAK_REGISTER(FixedJoint, "FixedJoint") { type.Base<Joint>(); }

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& own, const btTransform& ownFrame,
                                                              btRigidBody& connected,
                                                              const btTransform& connectedFrame) const {
  // Bullet wants both bodies before both frames, so the arguments change order here.
  return std::make_unique<btFixedConstraint>(own, connected, ownFrame, connectedFrame);
}

}  // namespace engine::physics

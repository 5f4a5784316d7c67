#pragma once
// A joint that holds its body in the pose it had towards the connected body (or the world) when
// the joint was made: neither moves nor turns against the other.
#include "engine/physics/Joint.h"

namespace engine::physics {

class FixedJoint final : public Joint {
  OSTRAK_OBJECT(FixedJoint)

 public:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, const btTransform& ownFrame,
                                                    btRigidBody& connected,
                                                    const btTransform& connectedFrame) const override;
};

}  // namespace engine::physics

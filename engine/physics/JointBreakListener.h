#pragma once
// Components that want to hear when a joint on their object breaks derive from this as well as
// from Component. The report comes after the step in which the joint broke; the joint has let go.
namespace engine::physics {

class Joint;

class JointBreakListener {
 public:
  virtual ~JointBreakListener() = default;
  virtual void OnJointBreak(Joint& joint, float breakForce) = 0;
};

}  // namespace engine::physics

#pragma once
// The joints of the 3D world and their Bullet constraints. Internal to the physics module: the
// world refreshes the constraints before each step (re-creating those whose bodies were rebuilt
// or whose placement changed) and collects the broken ones after it.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"

namespace engine::physics {

class Joint;
class Rigidbody;
struct BodyState;

struct JointState {
  Joint* component = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  // What the constraint was made against, to tell when it has to be made again.
  const BodyState* own = nullptr;
  const BodyState* connected = nullptr;
  uint64_t ownRebuilds = 0;
  uint64_t connectedRebuilds = 0;
  // Where the joint sits on the connected body (in its object frame; in the world without one),
  // taken once for a placement so that re-created constraints keep the rest pose.
  bool anchored = false;
  uint64_t anchoredPlacement = 0;
  Ref<Rigidbody> anchoredTo;
  btTransform connectedFrame = btTransform::getIdentity();
};

class JointSet {
 public:
  explicit JointSet(btDynamicsWorld& world) : world_(world) {}
  ~JointSet();
  JointSet(const JointSet&) = delete;
  JointSet& operator=(const JointSet&) = delete;

  void Add(Joint& joint);
  void Remove(Joint& joint);
  // Lets go of every constraint on a body that is leaving the world.
  void ForgetBody(const BodyState& body);
  void Refresh(float dt);
  // Breaks the joints the last step overloaded and tells their objects.
  void CollectBreaks();

 private:
  void Release(JointState& joint);
  void Build(JointState& joint, const BodyState& own, const BodyState* connected);

  btDynamicsWorld& world_;
  std::vector<std::unique_ptr<JointState>> joints_;
};

}  // namespace engine::physics

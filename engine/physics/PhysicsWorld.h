#pragma once
// The Bullet world behind the 3D physics components. Internal to the physics module: components
// register here while enabled, and the PhysicsSystem steps it.
//
// A step: bring every collider up to date (the body it moves with, its shape at the current scale,
// its layer), rebuild the compounds that changed, push the transforms that code moved (teleports)
// and the pending forces into the bodies, simulate, write the bodies' poses back to their
// objects, then report contacts.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/OwnerResolution.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}

namespace engine::physics {

class Collider;
class Joint;
class Rigidbody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Joint& joint) { joints_->Add(joint); }
  void Remove(Joint& joint) { joints_->Remove(joint); }
  // As Remove, without contact reports: for components torn down without their disable hook.
  void Discard(Rigidbody& body);
  void Discard(Collider& collider);

  void Step(float dt);
  // Brings colliders and bodies to where their transforms are now, without simulating.
  void SyncTransforms();

  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    uint32_t layerMask, bool hitTriggers);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, bool hitTriggers);

  // Object pose of a body, as the simulation has it.
  glm::vec3 BodyPosition(const BodyState& body) const;
  glm::quat BodyRotation(const BodyState& body) const;
  // Moves the body there at once, keeping its velocity.
  void Teleport(BodyState& body, const glm::vec3& position, const glm::quat& rotation);
  // World-space centre of mass.
  glm::vec3 CenterOfMass(const BodyState& body) const;

  btDiscreteDynamicsWorld& bullet() { return *world_; }

 private:
  void Unregister(Rigidbody& body);
  void Unregister(Collider& collider);
  void ApplyGravity();
  void RefreshColliders();
  void Refresh(ColliderState& collider);
  bool RidesUnchanged(const ColliderState& collider) const;
  void Attach(ColliderState& collider);
  void Detach(ColliderState& collider);
  void AddStandalone(ColliderState& collider);
  btTransform LocalPoseInOwner(const ColliderState& collider) const;
  ColliderState::PoseInputs PoseInputsOf(const ColliderState& collider) const;
  void UpdateLocalPose(ColliderState& collider);
  static btTransform WorldPose(const ColliderState& collider);

  void ApplySettings(BodyState& body);
  void RebuildCompound(BodyState& body);
  void AddToWorld(BodyState& body);
  void RemoveFromWorld(BodyState& body);
  void PushBody(BodyState& body, float dt, bool simulate);
  void ApplyForces(BodyState& body, float dt);
  void PushStandalones();
  void PullBodies();
  void PullBody(BodyState& body);
  void CollectContacts();
  void WakeTouching(const btCollisionObject& object);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<BodyState>> bodies_;
  std::vector<std::unique_ptr<ColliderState>> colliders_;
  ContactTracker contacts_;
  std::unique_ptr<JointSet> joints_;
  OwnerWatch owners_;
  // Shapes a body may still point at until its compound is rebuilt at the next step.
  std::vector<std::unique_ptr<BulletShape>> retiredShapes_;
  uint64_t nextSerial_ = 1;
  glm::vec3 appliedGravity_{0};
  bool gravityApplied_ = false;
};

}  // namespace engine::physics

#pragma once
// What the 3D world keeps per registered body and collider. Internal to the physics module.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletShape.h"

namespace engine::physics {

class Collider;
class Rigidbody;
struct BodyState;
struct ColliderState;

// The target of a Bullet collision object's user pointer: a body's compound of solid colliders,
// or one collider standing on its own.
struct WorldObject {
  BodyState* body = nullptr;
  ColliderState* collider = nullptr;
};

struct ColliderState {
  Collider* component = nullptr;
  uint64_t serial = 0;  // stable order and identity for contact pairs

  std::unique_ptr<BulletShape> shape;
  uint64_t builtVersion = 0;
  glm::vec3 builtScale{0};
  bool built = false;

  // The body it should move with as last resolved (see OwnerResolution.h), the body it moves with
  // now (none: static), and whether it is one of that body's compound children.
  BodyState* resolvedOwner = nullptr;
  BodyState* owner = nullptr;
  bool placed = false;  // attached to its body or standing on its own, as its settings say
  bool inCompound = false;
  btTransform localPose = btTransform::getIdentity();  // in the owner's object frame
  // What localPose was composed from: the local values between the collider and its body (their
  // versions summed; they only grow), the body's scale and the collider's centre. While they hold,
  // the pose is not composed again.
  struct PoseInputs {
    uint64_t chainVersion = 0;
    glm::vec3 ownerScale{0};
    glm::vec3 center{0};
    bool known = false;
    bool operator==(const PoseInputs&) const = default;
  };
  PoseInputs poseInputs;

  // A collider on its own: static, a trigger, or a triangle mesh.
  std::unique_ptr<btRigidBody> object;
  WorldObject handle;
  btTransform pushedPose = btTransform::getIdentity();
  bool movedByCode = false;

  int layer = 0;
  bool trigger = false;

  bool standalone() const { return object != nullptr; }
  // Never moves: pairs of two such colliders are not simulated or reported.
  bool fixedInPlace() const { return !owner && !movedByCode; }
};

struct BodyState {
  Rigidbody* component = nullptr;
  uint64_t serial = 0;

  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  WorldObject handle;
  std::vector<ColliderState*> children;  // by compound child index
  // A body of one solid collider uses that collider's shape itself, which Bullet handles faster
  // than a compound of one.
  bool directShape = false;
  // The body frame (centre of mass, principal axes) within the object frame.
  btTransform principal = btTransform::getIdentity();
  btTransform principalInverse = btTransform::getIdentity();
  bool compoundDirty = true;
  uint64_t rebuilds = 0;  // counts compound rebuilds: joints re-anchor to the new body frame
  uint32_t childLayers = 0;

  // The object's pose as last read back after the world wrote it; a difference means code moved it.
  glm::vec3 seenPosition{0};
  glm::quat seenRotation{1, 0, 0, 0};
  // The object's local version when the last step ended: while it holds, nobody but the
  // simulation moved the object, so its scale is what its colliders were last refreshed with.
  uint64_t syncedLocalVersion = ~0ull;
  // The body's pose going into the current step: a body that did not move (asleep, mostly) is
  // not written back, and one that did is compared axis by axis.
  btTransform stepStartPose = btTransform::getIdentity();
  // Its velocity going into the step, before contacts changed it: what collisions report.
  glm::vec3 stepStartVelocity{0};
  uint64_t appliedSettings = ~0ull;
  float appliedMass = 0;
  bool kinematic = false;
  bool inWorld = false;
  // Set by MovePosition / MoveRotation on a kinematic body: written to the object after the step.
  bool kinematicTarget = false;
  glm::vec3 targetPosition{0};
  glm::quat targetRotation{1, 0, 0, 0};
};

inline const WorldObject* HandleOf(const btCollisionObject* object) {
  return object ? static_cast<const WorldObject*>(object->getUserPointer()) : nullptr;
}

// The body an object moves with: itself, or the owner of a collider standing on its own.
inline const BodyState* OwnerOf(const WorldObject& object) {
  return object.body ? object.body : object.collider->owner;
}

// The collider a contact or hit belongs to: child index for compounds, the object's own otherwise.
inline ColliderState* ColliderAt(const btCollisionObject* object, int childIndex) {
  const auto* handle = HandleOf(object);
  if (!handle) return nullptr;
  if (handle->collider) return handle->collider;
  if (handle->body && handle->body->directShape) return handle->body->children.front();
  if (!handle->body || childIndex < 0 || childIndex >= static_cast<int>(handle->body->children.size())) return nullptr;
  return handle->body->children[static_cast<size_t>(childIndex)];
}

}  // namespace engine::physics

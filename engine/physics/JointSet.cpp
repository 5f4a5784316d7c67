/*
 * Keeps a Bullet constraint in the dynamics world for each unbroken joint whose bodies are
 * available, and drops it when they are not. Refresh, run before a step, compares what a
 * JointState was built against with the bodies' present state and the joint's placement, and calls
 * Build where they differ. After the step, CollectBreaks turns constraints that Bullet disabled
 * into broken joints and tells the listeners. Teardown goes through Release, because the world
 * holds only raw pointers to constraints that JointState owns.
 */
#include "engine/physics/JointSet.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointBreakListener.h"
#include "engine/physics/ListenerDelivery.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// The object's pose as the simulation has it (bodies sit at their centre of mass).
btTransform ObjectPose(const BodyState& body) { return body.body->getWorldTransform() * body.principal.inverse(); }

// The joint's frame in its own object's frame: at the anchor, z along the joint axis.
btTransform OwnObjectFrame(const Joint& joint) {
  // A btTransform carries no scale, so the scale is multiplied in here: an anchor of (1, 0, 0)
  // under scale (2, 1, 1) lands at (2, 0, 0).
  const Transform& transform = joint.transform();
  const glm::vec3 axis = glm::normalize(joint.LocalAxis() * transform.lossyScale());
  const glm::quat turn = glm::rotation(glm::vec3(0, 0, 1), axis);
  return btTransform(ToBt(turn), ToBt(joint.anchor() * transform.lossyScale()));
}

}  // namespace

JointSet::~JointSet() {
  for (auto& joint : joints_) {
    Release(*joint);
    // A component that outlives the set must not keep a pointer to its freed state.
    joint->component->SetState(nullptr);
  }
}

void JointSet::Add(Joint& component) {
  if (component.state()) return;
  auto state = std::make_unique<JointState>();
  state->component = &component;
  component.SetState(state.get());
  joints_.push_back(std::move(state));
}

void JointSet::Remove(Joint& component) {
  JointState* state = component.state();
  if (!state) return;
  Release(*state);
  component.SetState(nullptr);
  std::erase_if(joints_, [&](const auto& joint) { return joint.get() == state; });
}

void JointSet::ForgetBody(const BodyState& body) {
  for (auto& joint : joints_)
    if (joint->own == &body || joint->connected == &body) Release(*joint);
}

void JointSet::Release(JointState& joint) {
  if (joint.constraint) world_.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  // The anchoring fields stay as they are, so a joint built again later returns to its old rest
  // pose.
  joint.own = joint.connected = nullptr;
}

void JointSet::Refresh(float dt) {
  for (auto& entry : joints_) {
    JointState& joint = *entry;
    const Joint& component = *joint.component;
    if (component.isBroken()) continue;
    const Rigidbody* ownBody = component.sceneObject().GetComponent<Rigidbody>();
    const BodyState* own = ownBody ? ownBody->state() : nullptr;
    const Rigidbody* connectedBody = component.connectedBody();
    const BodyState* connected = connectedBody ? connectedBody->state() : nullptr;
    // No connected body ties the joint to the world, but one that is set and has no state yet
    // makes the joint wait without a constraint.
    if (!own || (connectedBody && !connected) || own == connected) {
      Release(joint);
      continue;
    }
    const bool placementMoved = !joint.anchored || joint.anchoredPlacement != component.placementVersion() ||
                                joint.anchoredTo.get() != connectedBody;
    // A rebuild can shift a body's centre of mass under the same BodyState pointer, so the counts
    // are compared as well.
    const bool current = joint.constraint && joint.own == own && joint.connected == connected &&
                         joint.ownRebuilds == own->rebuilds &&
                         (!connected || joint.connectedRebuilds == connected->rebuilds);
    if (placementMoved || !current) {
      if (placementMoved) {
        // The present poses become the rest pose: with unrotated objects at x = 0 and x = 3 and an
        // anchor at x = 1, the connected frame sits at x = -2.
        const btTransform world = ObjectPose(*own) * OwnObjectFrame(component);
        joint.connectedFrame = connected ? ObjectPose(*connected).inverse() * world : world;
        joint.anchored = true;
        joint.anchoredPlacement = component.placementVersion();
        joint.anchoredTo = const_cast<Rigidbody*>(connectedBody);
      }
      Build(joint, *own, connected);
    }
    // Bullet compares each row's impulse of a step with the threshold.
    joint.constraint->setBreakingImpulseThreshold(component.breakForce() * dt);
    // Threshold and settings are applied at every refresh, so changes reach constraints that were
    // not rebuilt. A break force of 500 with a step of 0.02 gives a threshold of 10.
    component.Configure(*joint.constraint, dt);
  }
}

void JointSet::Build(JointState& joint, const BodyState& own, const BodyState* connected) {
  Release(joint);
  // Bullet measures constraint frames from the centre of mass, so the object frame is converted
  // through the inverse of principal.
  const btTransform ownFrame = own.principal.inverse() * OwnObjectFrame(*joint.component);
  btRigidBody& other = connected ? *connected->body : btTypedConstraint::getFixedBody();
  const btTransform otherFrame =
      connected ? connected->principal.inverse() * joint.connectedFrame : joint.connectedFrame;
  joint.constraint = joint.component->MakeConstraint(*own.body, ownFrame, other, otherFrame);
  // Bullet's flag disables collisions between the linked bodies, hence the negation.
  world_.addConstraint(joint.constraint.get(), !joint.component->enableCollision());
  joint.own = &own;
  joint.connected = connected;
  joint.ownRebuilds = own.rebuilds;
  joint.connectedRebuilds = connected ? connected->rebuilds : 0;
  own.body->activate(true);
  if (connected) connected->body->activate(true);
}

void JointSet::CollectBreaks() {
  std::vector<Ref<Joint>> broken;
  for (auto& joint : joints_) {
    // Bullet disables a constraint whose impulse reached the threshold.
    if (!joint->constraint || joint->constraint->isEnabled()) continue;
    Release(*joint);
    joint->component->MarkBroken();
    broken.emplace_back(joint->component);
  }
  // Callbacks run in a second pass because they may add or remove joints, which would invalidate a
  // loop over joints_. The refs reveal joints destroyed meanwhile.
  for (const Ref<Joint>& ref : broken) {
    Joint* joint = ref.get();
    if (!joint) continue;
    const float force = joint->breakForce();
    LogSink::Write(LogSeverity::Info, "joint on \"" + joint->sceneObject().name() + "\" broke (break force " +
                                          std::to_string(force) + ")");
    NotifyListeners<JointBreakListener>({&joint->sceneObject()}, [&](JointBreakListener& listener) {
      if (Joint* still = ref.get()) listener.OnJointBreak(*still, force);
    });
  }
}

}  // namespace engine::physics

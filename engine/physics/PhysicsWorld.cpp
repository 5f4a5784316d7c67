/*
 * Keeps a Bullet world in step with the engine's rigidbodies, colliders and joints. Solid
 * colliders under a body, unless concave, become children of its shape; the others get a Bullet
 * object of their own. A step pushes settings, poses and forces into Bullet, simulates, then
 * writes poses back and collects contacts. Changes are found by comparing with values remembered
 * from earlier, so order matters: colliders are refreshed before bodies are pushed, because
 * refreshing marks the compounds that pushing rebuilds, and replaced shapes are kept until those
 * rebuilds are done.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformSync.h"

namespace engine::physics {
namespace {

// Solid contacts count from this close, so a body resting on the ground keeps reporting it.
constexpr float kContactOffset = 0.01f;
// Bullet takes a mass of zero to mean a body that cannot move, so smaller masses are raised to
// this.
constexpr float kMinimumMass = 1e-7f;
// Below these speeds for two seconds a body falls asleep.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// A body speaks for all its colliders, so their contacts share its serial; a collider without a
// body stands for itself with zero velocity. The velocity is the one from before the solver ran,
// since the current one already includes the collision response.
ContactSide SideOf(const WorldObject& object) {
  const BodyState* body = OwnerOf(object);
  if (body) return {body->serial, body->component, nullptr, body->stepStartVelocity};
  return {object.collider->serial, nullptr, object.collider->component, glm::vec3(0)};
}

// Bullet marks a body of zero mass as static, so that flag has to go when the kinematic one is
// set.
void MakeKinematic(btRigidBody& object) {
  object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
}

// The object's pose for a pose of its body frame.
btTransform ObjectPose(const BodyState& body, const btTransform& bodyPose) { return bodyPose * body.principalInverse; }

// The local versions of a collider's object and its ancestors below its body's object, summed:
// they only grow, so any change between the two changes the sum.
uint64_t ChainVersion(const Transform& collider, const Transform& owner) {
  // The owner itself is left out, so moving the body does not change the sum. Two objects below it
  // at versions 3 and 5 give 8, and moving either gives 9; a collider on the body's own object
  // gives 0.
  uint64_t version = 0;
  for (const Transform* node = &collider; node && node != &owner; node = node->parent())
    version += node->localVersion();
  return version;
}

// Shortens the velocity but keeps its axis: (0, 6, 8) has speed 10, so a limit of 5 scales it by
// 0.5 to (0, 3, 4).
void ClampAngularSpeed(btVector3& velocity, float limit) {
  const btScalar speed = velocity.length();
  if (speed > limit && speed > 0) velocity *= limit / speed;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  dispatcher_->setNearCallback(&FilteredNearCallback);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The Bullet world keeps plain pointers to the parts made above, so they have to outlive it.
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get());
  // Every body carries its own gravity, so bodies that do not use it stay out of it.
  world_->setGravity(btVector3(0, 0, 0));
  UseAverageMaterials();
  joints_ = std::make_unique<JointSet>(*world_);
}

PhysicsWorld::~PhysicsWorld() {
  contacts_.Clear();
  // Constraints go before the bodies they hold.
  joints_.reset();
  // Bullet holds plain pointers too, so each object leaves its world before the state owning it is
  // freed. With its state cleared, a component that is removed later returns at once.
  for (auto& collider : colliders_) {
    collider->component->SetState(nullptr);
    if (collider->object) world_->removeRigidBody(collider->object.get());
  }
  for (auto& body : bodies_) {
    body->component->SetState(nullptr);
    RemoveFromWorld(*body);
  }
  colliders_.clear();
  bodies_.clear();
  retiredShapes_.clear();
}

// --- registration ---------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& component) {
  if (component.state()) return;
  auto state = std::make_unique<BodyState>();
  state->component = &component;
  state->serial = nextSerial_++;
  state->handle.body = state.get();
  // Placeholder shape and inertia. RebuildCompound sets the real ones, and it is also what puts
  // the body into the Bullet world.
  state->compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(std::max(component.mass(), kMinimumMass), nullptr,
                                                state->compound.get(), btVector3(1, 1, 1));
  state->body = std::make_unique<btRigidBody>(info);
  state->body->setUserPointer(&state->handle);
  state->body->setFlags(state->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  state->body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  // Drag is applied in ApplyForces; damping in Bullet as well would slow the body twice.
  state->body->setDamping(0, 0);
  state->body->setLinearVelocity(ToBt(component.velocity()));
  state->body->setAngularVelocity(ToBt(component.angularVelocity()));
  const Transform& transform = component.transform();
  // Counts the starting pose as seen, so the first PushBody does not take it for a move made by
  // code.
  state->seenPosition = PlacedPosition(transform);
  state->seenRotation = PlacedRotation(transform);
  component.SetState(state.get());
  bodies_.push_back(std::move(state));
  // A new body may now stand between existing colliders and their former owner, so the next
  // RefreshColliders has to resolve owners again.
  owners_.BodiesChanged();
}

void PhysicsWorld::Remove(Rigidbody& component) {
  if (!component.state()) return;
  // Has to come before Unregister, which clears the state that holds the serial.
  contacts_.Forget(component.state()->serial);
  Unregister(component);
}

void PhysicsWorld::Discard(Rigidbody& component) {
  if (!component.state()) return;
  contacts_.Drop(component.state()->serial);
  Unregister(component);
}

void PhysicsWorld::Unregister(Rigidbody& component) {
  BodyState* body = component.state();
  if (!body) return;
  for (auto& collider : colliders_) {
    // The resolved owner can name this body before the collider has been attached to it, so both
    // pointers are cleared separately; either one would dangle once the state is freed below.
    if (collider->resolvedOwner == body) collider->resolvedOwner = nullptr;
    if (collider->owner != body) continue;
    // Leaves the collider unplaced, so the next refresh attaches it again, to another body or on
    // its own.
    Detach(*collider);
    collider->owner = nullptr;
  }
  joints_->ForgetBody(*body);
  owners_.BodiesChanged();
  // Neighbours are found through the contact manifolds, which Bullet drops when the body is
  // removed, so they are woken first.
  WakeTouching(*body->body);
  RemoveFromWorld(*body);
  component.SetState(nullptr);
  std::erase_if(bodies_, [&](const auto& state) { return state.get() == body; });
}

void PhysicsWorld::Add(Collider& component) {
  if (component.state()) return;
  auto state = std::make_unique<ColliderState>();
  state->component = &component;
  state->serial = nextSerial_++;
  state->layer = component.sceneObject().layer();
  // Stays valid after the move below: the list owns the state through a pointer, so the state
  // itself does not change its address.
  ColliderState* raw = state.get();
  component.SetState(raw);
  colliders_.push_back(std::move(state));
  // Placed at once, so queries find a collider in the frame it appears.
  raw->resolvedOwner = FindOwningBody<Rigidbody>(component.transform());
  Refresh(*raw);
}

void PhysicsWorld::Remove(Collider& component) {
  if (!component.state()) return;
  contacts_.Forget(component.state()->serial);
  Unregister(component);
}

void PhysicsWorld::Discard(Collider& component) {
  if (!component.state()) return;
  contacts_.Drop(component.state()->serial);
  Unregister(component);
}

void PhysicsWorld::Unregister(Collider& component) {
  ColliderState* collider = component.state();
  if (!collider) return;
  Detach(*collider);
  // The body's Bullet shape may refer to this one until its compound is rebuilt, so it is parked
  // here instead of being freed.
  retiredShapes_.push_back(std::move(collider->shape));
  component.SetState(nullptr);
  std::erase_if(colliders_, [&](const auto& state) { return state.get() == collider; });
}

// --- colliders --------------------------------------------------------------------------------

void PhysicsWorld::RefreshColliders() {
  // Owners are looked up again only after a reported change, such as a body added or removed;
  // otherwise each collider keeps the one it has.
  const bool resolve = owners_.TakeChanges();
  for (auto& collider : colliders_) {
    if (resolve) {
      collider->resolvedOwner = FindOwningBody<Rigidbody>(collider->component->transform());
      // The chain between collider and body may be another one now.
      collider->poseInputs.known = false;
    }
    Refresh(*collider);
  }
}

void PhysicsWorld::Refresh(ColliderState& state) {
  // Does the least that fits the change: nothing, a new layer, a new place in the body, or a full
  // detach and attach when the shape, scale, owner or trigger flag differs.
  if (RidesUnchanged(state)) return;
  const Collider& collider = *state.component;
  const Transform& transform = collider.transform();
  BodyState* owner = state.resolvedOwner;
  const glm::vec3 scale = PlacedScale(transform);
  const bool trigger = collider.isTrigger();
  const int layer = collider.sceneObject().layer();
  const bool stale = !state.built || state.builtVersion != collider.shapeVersion() || state.builtScale != scale;
  if (stale || !state.placed || owner != state.owner || trigger != state.trigger) {
    // Has to run while owner and shape still name the old ones, since it takes the collider out of
    // the old body's list of children.
    Detach(state);
    if (stale) {
      retiredShapes_.push_back(std::move(state.shape));
      state.shape = collider.BuildShape(scale);
      state.built = true;
      state.builtVersion = collider.shapeVersion();
      state.builtScale = scale;
    }
    state.owner = owner;
    state.trigger = trigger;
    state.layer = layer;
    Attach(state);
    return;
  }
  if (layer != state.layer) {
    state.layer = layer;
    // The body keeps a mask of its children's layers, which only a rebuild gathers anew.
    if (state.inCompound) state.owner->compoundDirty = true;
  }
  if (state.inCompound) UpdateLocalPose(state);
}

// A collider in a body that only the simulation moved since the last step, with nothing between
// them changed: its shape, scale and place in the body are as the last refresh left them. Most
// colliders of a busy world are of this kind at every step.
bool PhysicsWorld::RidesUnchanged(const ColliderState& state) const {
  const BodyState* owner = state.owner;
  if (!state.inCompound || !state.poseInputs.known || owner != state.resolvedOwner) return false;
  const Transform& ownerTransform = owner->component->transform();
  // A parent could move or scale the body without changing its local version, so only bodies
  // without one qualify. The synced version is taken after the simulation's own writes, so those
  // do not count as a change.
  if (ownerTransform.parent() || ownerTransform.localVersion() != owner->syncedLocalVersion) return false;
  const Collider& collider = *state.component;
  if (collider.shapeVersion() != state.builtVersion || collider.isTrigger() != state.trigger ||
      collider.sceneObject().layer() != state.layer || collider.center() != state.poseInputs.center)
    return false;
  return ChainVersion(collider.transform(), ownerTransform) == state.poseInputs.chainVersion;
}

void PhysicsWorld::UpdateLocalPose(ColliderState& state) {
  const ColliderState::PoseInputs inputs = PoseInputsOf(state);
  // Two checks in order of cost: unchanged inputs skip the matrix work, and an unchanged result
  // skips the rebuild, as when an object was moved and then put back.
  if (inputs == state.poseInputs) return;
  state.poseInputs = inputs;
  const btTransform local = LocalPoseInOwner(state);
  if (local == state.localPose) return;
  state.localPose = local;
  state.owner->compoundDirty = true;
}

void PhysicsWorld::Attach(ColliderState& state) {
  // Set even when there is no shape, so an empty collider is not attached again at every refresh.
  state.placed = true;
  if (!state.shape) return;
  // A child shares its body's collision response, so a trigger needs an object of its own, and
  // Bullet does not simulate concave meshes as moving bodies.
  if (state.owner && !state.trigger && !state.shape->concave) {
    state.inCompound = true;
    state.poseInputs = PoseInputsOf(state);
    state.localPose = LocalPoseInOwner(state);
    state.owner->children.push_back(&state);
    state.owner->compoundDirty = true;
    return;
  }
  AddStandalone(state);
}

void PhysicsWorld::AddStandalone(ColliderState& state) {
  // Mass zero makes the object static; one that may move is turned kinematic below.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, state.shape->shape.get());
  info.m_friction = state.component->friction();
  info.m_restitution = state.component->bounciness();
  state.object = std::make_unique<btRigidBody>(info);
  state.handle = WorldObject{nullptr, &state};
  btRigidBody& object = *state.object;
  object.setUserPointer(&state.handle);
  // Overlaps are still found for a trigger, but the solver does not push anything apart.
  if (state.trigger) object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  state.pushedPose = WorldPose(state);
  object.setWorldTransform(state.pushedPose);
  object.setInterpolationWorldTransform(state.pushedPose);
  if (state.fixedInPlace()) {
    // Two colliders that never move have nothing to say to each other: keep them out of the pairs.
    world_->addRigidBody(&object, btBroadphaseProxy::StaticFilter,
                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    return;
  }
  MakeKinematic(object);
  world_->addRigidBody(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  object.setActivationState(DISABLE_DEACTIVATION);
}

// Undoes Attach in either form. The compound is only marked here, so the body's Bullet shape goes
// on referring to this collider's shape until the next RebuildCompound.
void PhysicsWorld::Detach(ColliderState& state) {
  if (state.inCompound) {
    std::erase(state.owner->children, &state);
    state.owner->compoundDirty = true;
    state.inCompound = false;
  }
  if (state.object) {
    WakeTouching(*state.object);
    world_->removeRigidBody(state.object.get());
    state.object.reset();
  }
  state.placed = false;
}

btTransform PhysicsWorld::WorldPose(const ColliderState& state) {
  const Transform& transform = state.component->transform();
  // The centre is scaled but the pose itself carries no scale, which is built into the shape. An
  // unrotated object at (10, 0, 0) with scale 2 and centre (1, 0, 0) gives a pose at (12, 0, 0).
  return btTransform(ToBt(transform.rotation()), ToBt(transform.TransformPoint(state.component->center())));
}

// Composed from the local placements between the collider and its body, not from world poses:
// it stays bit for bit the same while the body moves, so the compound is rebuilt only when a
// collider really moved within it.
btTransform PhysicsWorld::LocalPoseInOwner(const ColliderState& state) const {
  const Transform& ownerTransform = state.owner->component->transform();
  glm::mat4 placement(1);
  glm::quat rotation(1, 0, 0, 0);
  for (const Transform* node = &state.component->transform(); node && node != &ownerTransform; node = node->parent()) {
    glm::mat4 local = glm::mat4_cast(node->localRotation());
    // Scaling the first three columns applies the scale before the rotation; the fourth column
    // then holds the translation.
    local[0] *= node->localScale().x;
    local[1] *= node->localScale().y;
    local[2] *= node->localScale().z;
    local[3] = glm::vec4(node->localPosition(), 1);
    // The walk goes upwards, so each parent's placement is multiplied on the left.
    placement = local * placement;
    rotation = node->localRotation() * rotation;
  }
  // The loop stops below the owner, and Bullet bodies have no scale, so the owner's is applied
  // here: a collider object at local (0, 1, 0) in a body of scale 2 ends up at (0, 2, 0).
  const glm::vec3 ownerScale = PlacedScale(ownerTransform);
  const glm::vec3 center = ownerScale * glm::vec3(placement * glm::vec4(state.component->center(), 1));
  return btTransform(ToBt(glm::normalize(rotation)), ToBt(center));
}

// Gathers the values LocalPoseInOwner depends on, cheaply enough to compare at every refresh.
// Anything new that affects that pose must be added here, or its changes go unnoticed.
ColliderState::PoseInputs PhysicsWorld::PoseInputsOf(const ColliderState& state) const {
  const Transform& ownerTransform = state.owner->component->transform();
  ColliderState::PoseInputs inputs;
  inputs.chainVersion = ChainVersion(state.component->transform(), ownerTransform);
  inputs.ownerScale = PlacedScale(ownerTransform);
  inputs.center = state.component->center();
  inputs.known = true;
  return inputs;
}

// --- bodies -----------------------------------------------------------------------------------

void PhysicsWorld::ApplyGravity() {
  const glm::vec3 gravity = PhysicsSettings::Current().gravity;
  // Acts only on a change, since it wakes the bodies it touches and doing so at every step would
  // keep them from sleeping. Bodies entering the world later get their gravity in AddToWorld.
  if (gravityApplied_ && gravity == appliedGravity_) return;
  appliedGravity_ = gravity;
  gravityApplied_ = true;
  for (auto& body : bodies_) {
    if (!body->component->useGravity()) continue;
    body->body->setGravity(ToBt(gravity));
    if (!body->kinematic) body->body->activate();
  }
}

void PhysicsWorld::ApplySettings(BodyState& state) {
  const Rigidbody& component = *state.component;
  state.appliedSettings = component.settingsVersion();
  // Mass and kinematic state are applied by RebuildCompound; PushBody checks the mark right after
  // this call.
  if (component.isKinematic() != state.kinematic || component.mass() != state.appliedMass) state.compoundDirty = true;
  const int frozen = component.constraints();
  using namespace RigidbodyConstraints;
  const btVector3 linear(frozen & FreezePositionX ? 0 : 1, frozen & FreezePositionY ? 0 : 1,
                         frozen & FreezePositionZ ? 0 : 1);
  const btVector3 angular(frozen & FreezeRotationX ? 0 : 1, frozen & FreezeRotationY ? 0 : 1,
                          frozen & FreezeRotationZ ? 0 : 1);
  btRigidBody& body = *state.body;
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  // The factors hold back only new pushes, so speed already present on a frozen axis is removed
  // too: with Y frozen, (3, -2, 0) becomes (3, 0, 0).
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);
  body.setGravity(component.useGravity() ? ToBt(PhysicsSettings::Current().gravity) : btVector3(0, 0, 0));
  if (!state.kinematic) body.activate();
}

void PhysicsWorld::RebuildCompound(BodyState& state) {
  state.compoundDirty = false;
  ++state.rebuilds;
  const Rigidbody& component = *state.component;
  // Taken before the principal transform is replaced, because converting the Bullet pose needs the
  // old one. A body not yet in the world starts from its transform instead.
  const btTransform objectPose = state.inWorld
                                     ? ObjectPose(state, state.body->getWorldTransform())
                                     : ToBt(component.transform().position(), component.transform().rotation());
  const float mass = std::max(component.mass(), kMinimumMass);
  const auto& children = state.children;
  const size_t count = children.size();

  float totalVolume = 0;
  for (const ColliderState* child : children) totalVolume += child->shape->volume;
  btAlignedObjectArray<btScalar> masses;
  auto unshifted = std::make_unique<btCompoundShape>(false);
  uint32_t layers = 0;
  float friction = 0, restitution = 0;
  for (const ColliderState* child : children) {
    unshifted->addChildShape(child->localPose, child->shape->shape.get());
    // Mass is shared out by volume: mass 10 over volumes 1 and 4 gives 2 and 8. When no child has
    // volume, all get equal parts.
    masses.push_back(totalVolume > 0 ? mass * child->shape->volume / totalVolume : mass / static_cast<float>(count));
    layers |= 1u << child->layer;
    friction += child->component->friction();
    restitution += child->component->bounciness();
  }

  // The body frame sits at the centre of mass along the principal axes; children are placed in it.
  // A lone primitive's own frame is already that frame.
  btTransform principal = btTransform::getIdentity();
  // Only a body without colliders keeps this value; mass 6 gives 1 about each axis.
  btVector3 inertia(mass / 6, mass / 6, mass / 6);
  std::unique_ptr<btCompoundShape> compound;
  if (count == 1) {
    principal = children.front()->localPose;
    children.front()->shape->shape->calculateLocalInertia(mass, inertia);
  } else if (count > 1) {
    unshifted->calculatePrincipalAxisTransform(&masses[0], principal, inertia);
    // The argument turns on Bullet's bounding box tree over the children, so up to 8 of them are
    // searched without one.
    compound = std::make_unique<btCompoundShape>(count > 8);
    // The shift cancels out: object pose times principal places the body, and the inverse brings
    // each child back to its local pose.
    const btTransform toBodyFrame = principal.inverse();
    for (const ColliderState* child : children)
      compound->addChildShape(toBodyFrame * child->localPose, child->shape->shape.get());
  } else {
    compound = std::move(unshifted);
  }

  if (state.inWorld) WakeTouching(*state.body);
  RemoveFromWorld(state);
  btRigidBody& body = *state.body;
  state.directShape = count == 1;
  // A lone child's shape is used directly, with its local pose as the body frame, and no compound
  // is kept. The body is given its new shape before the old compound is freed by the next line.
  body.setCollisionShape(state.directShape ? children.front()->shape->shape.get() : compound.get());
  state.compound = std::move(compound);
  state.principal = principal;
  state.principalInverse = principal.inverse();
  state.childLayers = layers;
  // Friction and bounciness are plain averages, so 0.2 and 0.6 give 0.4. Without children the
  // former values stay, which also avoids dividing by zero.
  if (count > 0) {
    body.setFriction(friction / static_cast<float>(count));
    body.setRestitution(restitution / static_cast<float>(count));
  }
  // Remembered as applied, so that ApplySettings can tell when either of them changes.
  state.kinematic = component.isKinematic();
  state.appliedMass = component.mass();
  if (state.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    MakeKinematic(body);
  } else {
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(body.getCollisionFlags() &
                           ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
  }
  body.setCenterOfMassTransform(objectPose * principal);
  // Bullet keeps a kinematic body's previous pose here and derives its velocity from the difference:
  // a body placed where it starts, or rebuilt in place, has not moved.
  body.setInterpolationWorldTransform(body.getWorldTransform());
  AddToWorld(state);
}

void PhysicsWorld::AddToWorld(BodyState& state) {
  if (state.inWorld) return;
  world_->addRigidBody(state.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  state.inWorld = true;
  if (state.kinematic) {
    // Forced, because Bullet's ordinary setter does not leave DISABLE_DEACTIVATION again: a body
    // switched from kinematic to dynamic could otherwise not fall asleep.
    state.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    state.body->forceActivationState(ACTIVE_TAG);
    state.body->activate(true);
  }
  // Adding hands the world's (zero) gravity to the body; give it its own back.
  state.body->setGravity(state.component->useGravity() ? ToBt(PhysicsSettings::Current().gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::RemoveFromWorld(BodyState& state) {
  if (!state.inWorld) return;
  world_->removeRigidBody(state.body.get());
  state.inWorld = false;
}

// Bullet's origin is the centre of mass, so the principal transform has to be undone to get the
// object's place. If the centre lies 1 above the object, an unrotated body at (5, 3, 0) means an
// object at (5, 2, 0).
glm::vec3 PhysicsWorld::BodyPosition(const BodyState& state) const {
  return ToGlm(ObjectPose(state, state.body->getWorldTransform()).getOrigin());
}

glm::quat PhysicsWorld::BodyRotation(const BodyState& state) const {
  return glm::normalize(ToGlm(ObjectPose(state, state.body->getWorldTransform()).getRotation()));
}

glm::vec3 PhysicsWorld::CenterOfMass(const BodyState& state) const {
  return ToGlm(state.body->getWorldTransform().getOrigin());
}

void PhysicsWorld::Teleport(BodyState& state, const glm::vec3& position, const glm::quat& rotation) {
  // Takes the pose of the object, not of the centre of mass. Linear and angular velocity are kept.
  state.body->setCenterOfMassTransform(ToBt(position, rotation) * state.principal);
  if (!state.kinematic) state.body->activate(true);
}

void PhysicsWorld::PushBody(BodyState& state, float dt, bool simulate) {
  Rigidbody& component = *state.component;
  Transform& transform = component.transform();
  // Settings go first because they can mark the compound dirty, and the rebuild goes before any
  // pose is set because poses depend on the new principal transform.
  if (state.appliedSettings != component.settingsVersion()) ApplySettings(state);
  if (state.compoundDirty) RebuildCompound(state);
  const glm::vec3 position = PlacedPosition(transform);
  const glm::quat rotation = PlacedRotation(transform);
  // A difference from the last pose seen means code moved the object. Exact comparison works
  // because the seen pose is read back from the transform after each write.
  if (position != state.seenPosition || rotation != state.seenRotation) {
    Teleport(state, position, rotation);
    state.seenPosition = position;
    state.seenRotation = rotation;
  }
  // Without simulation, pending moves and forces are not taken, so they wait for the next real
  // step.
  if (simulate) {
    const Rigidbody::PendingMove move = component.TakePendingMove();
    if (move.hasPosition || move.hasRotation) {
      // A move that gives only a position or only a rotation keeps the current value of the other.
      const glm::vec3 targetPosition = move.hasPosition ? move.position : position;
      const glm::quat targetRotation = move.hasRotation ? move.rotation : rotation;
      if (state.kinematic) {
        // Only the pose moves: the body gets the velocity that takes it there over the step.
        state.body->setWorldTransform(ToBt(targetPosition, targetRotation) * state.principal);
        state.kinematicTarget = true;
        state.targetPosition = targetPosition;
        state.targetRotation = targetRotation;
      } else {
        Teleport(state, targetPosition, targetRotation);
        transform.SetPosition(targetPosition);
        transform.SetRotation(targetRotation);
        // Read back rather than copied from the target, so rounding in the transform is not taken
        // for another move at the next push.
        state.seenPosition = PlacedPosition(transform);
        state.seenRotation = PlacedRotation(transform);
      }
    }
    if (!state.kinematic) ApplyForces(state, dt);
  }
  // PullBody compares with this pose to tell whether the simulation moved the body. The velocity
  // already includes this step's forces and drag.
  state.stepStartPose = state.body->getWorldTransform();
  state.stepStartVelocity = ToGlm(state.body->getLinearVelocity());
}

void PhysicsWorld::ApplyForces(BodyState& state, float dt) {
  Rigidbody& component = *state.component;
  btRigidBody& body = *state.body;
  btVector3 linear = body.getLinearVelocity();
  btVector3 angular = body.getAngularVelocity();
  const Rigidbody::PendingForces forces = component.TakePendingForces();
  if (forces.any) {
    // Force is divided by mass and acceleration is not: force 10 on mass 2 over 0.02 s adds 0.1.
    // Frozen axes have factor 0 and gain nothing.
    linear += (ToBt(forces.force) * body.getInvMass() + ToBt(forces.acceleration)) * dt * body.getLinearFactor();
    angular += (body.getInvInertiaTensorWorld() * ToBt(forces.torque) + ToBt(forces.angularAcceleration)) * dt *
               body.getAngularFactor();
    body.activate();
  }
  // Drag 0.5 over 0.02 s keeps 0.99 of the speed. The floor at 0 stops a large drag from reversing
  // the motion: 100 over 0.02 s would give -1.
  linear *= std::max(0.f, 1 - component.drag() * dt);
  angular *= std::max(0.f, 1 - component.angularDrag() * dt);
  ClampAngularSpeed(angular, component.maxAngularVelocity());
  body.setLinearVelocity(linear);
  body.setAngularVelocity(angular);
}

void PhysicsWorld::PushStandalones() {
  for (auto& state : colliders_) {
    // Colliders inside a compound have no object of their own and move with their body.
    if (!state->object) continue;
    const btTransform pose = WorldPose(*state);
    if (pose == state->pushedPose) continue;
    btRigidBody& object = *state->object;
    if (state->fixedInPlace()) {
      // Moved by code: from now on it is kinematic and pairs with everything.
      state->movedByCode = true;
      // Bullet takes the filter groups when an object is added, so changing them means removing it
      // and adding it again.
      world_->removeRigidBody(&object);
      MakeKinematic(object);
      world_->addRigidBody(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      object.setActivationState(DISABLE_DEACTIVATION);
    }
    object.setWorldTransform(pose);
    // With both poses equal, Bullet finds no difference to derive a velocity from, so the object
    // arrives at its new place without speed.
    object.setInterpolationWorldTransform(pose);
    state->pushedPose = pose;
  }
}

void PhysicsWorld::PullBodies() {
  for (auto& state : bodies_) {
    PullBody(*state);
    state->syncedLocalVersion = state->component->transform().localVersion();
  }
}

void PhysicsWorld::PullBody(BodyState& state) {
  Transform& transform = state.component->transform();
  if (state.kinematic) {
    // With no move requested, a kinematic body's transform belongs to code and is left alone.
    if (!state.kinematicTarget) return;
    state.kinematicTarget = false;
    // The requested target is written, not Bullet's pose, which has been through the principal
    // transform and may be rounded.
    transform.SetPosition(state.targetPosition);
    transform.SetRotation(state.targetRotation);
  } else {
    btVector3 angular = state.body->getAngularVelocity();
    const btVector3 before = angular;
    // PushBody's clamp came before the solver, which can add spin through contacts and joints.
    ClampAngularSpeed(angular, state.component->maxAngularVelocity());
    if (!(angular == before)) state.body->setAngularVelocity(angular);
    // A body that did not move (asleep, mostly) leaves its object as it is.
    if (state.body->getWorldTransform() == state.stepStartPose) return;
    // Both poses are converted to the object's frame, since turning about the centre of mass also
    // moves an object whose origin lies elsewhere.
    const btTransform start = ObjectPose(state, state.stepStartPose);
    const btTransform end = ObjectPose(state, state.body->getWorldTransform());
    WriteSimulatedPosition(transform, ToGlm(start.getOrigin()), ToGlm(end.getOrigin()));
    WriteSimulatedRotation(transform, glm::normalize(ToGlm(start.getRotation())),
                           glm::normalize(ToGlm(end.getRotation())));
  }
  state.seenPosition = PlacedPosition(transform);
  state.seenRotation = PlacedRotation(transform);
}

// --- stepping and contacts ----------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  world_->getSolverInfo().m_numIterations = PhysicsSettings::Current().solverIterations;
  ApplyGravity();
  // Refreshing marks compounds dirty and pushing the bodies rebuilds them, so these two cannot
  // change places.
  RefreshColliders();
  for (auto& body : bodies_) PushBody(*body, dt, true);
  PushStandalones();
  // Every dirty compound has been rebuilt by now, so no Bullet object refers to the retired shapes
  // any more.
  retiredShapes_.clear();
  joints_->Refresh(dt);
  // With zero substeps Bullet advances once by exactly dt, without saving up time or interpolating
  // poses.
  world_->stepSimulation(dt, 0, dt);
  PullBodies();
  CollectContacts();
  joints_->CollectBreaks();
}

// Brings Bullet up to date with the transforms without advancing time.
void PhysicsWorld::SyncTransforms() {
  RefreshColliders();
  for (auto& body : bodies_) PushBody(*body, 0, false);
  PushStandalones();
  retiredShapes_.clear();
  // Outside a step nothing else refreshes the bounding boxes, and queries would look for moved
  // objects in their old places.
  world_->updateAabbs();
}

void PhysicsWorld::CollectContacts() {
  contacts_.BeginStep();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    const WorldObject* a = HandleOf(manifold.getBody0());
    const WorldObject* b = HandleOf(manifold.getBody1());
    if (!a || !b) continue;
    const ContactSide sideA = SideOf(*a), sideB = SideOf(*b);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Sides are settled per manifold but colliders per point, since one body can hold several
      // colliders, with different layers.
      ColliderState* colliderA = ColliderAt(manifold.getBody0(), point.m_index0);
      ColliderState* colliderB = ColliderAt(manifold.getBody1(), point.m_index1);
      if (!colliderA || !colliderB || !LayerCollisionMatrix::Collides(colliderA->layer, colliderB->layer)) continue;
      if (colliderA->trigger || colliderB->trigger) {
        // Triggers need a real touch, while solids count from slightly apart: a gap of 0.005 is
        // reported for two solid colliders but not for a trigger.
        if (point.getDistance() <= 0)
          contacts_.ObserveTrigger(colliderA->serial, *colliderA->component, colliderB->serial, *colliderB->component);
        continue;
      }
      if (point.getDistance() > kContactOffset) continue;
      ContactSample sample;
      sample.colliderA = colliderA->component;
      sample.colliderB = colliderB->component;
      // Halfway between the two surfaces, which differ when the shapes overlap or stand slightly
      // apart.
      sample.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
      sample.normalOnB = ToGlm(point.m_normalWorldOnB);
      sample.separation = point.getDistance();
      sample.impulse = point.getAppliedImpulse();
      contacts_.ObserveContact(sideA, sideB, sample);
    }
  }
  contacts_.EndStep();
}

// Wakes the moving bodies that share a manifold with the object, because a sleeping one would not
// notice its support changing or going away. A manifold can exist without contact points while
// bounding boxes overlap, so a close neighbour may be woken as well.
void PhysicsWorld::WakeTouching(const btCollisionObject& object) {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* other = manifold.getBody0() == &object   ? manifold.getBody1()
                                     : manifold.getBody1() == &object ? manifold.getBody0()
                                                                      : nullptr;
    if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

}  // namespace engine::physics

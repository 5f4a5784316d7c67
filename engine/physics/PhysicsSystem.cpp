/*
 * Ties the life of a 3D physics world to the engine's frame loop. The constructor registers the
 * system and hands over the components already enabled, fixed steps are passed on while automatic
 * simulation is on, and the destructor takes the system out of the loop before freeing the physics
 * world.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {
PhysicsSystem* current = nullptr;
}

PhysicsSystem::PhysicsSystem(World& world) : world_(world), physics_(std::make_unique<PhysicsWorld>()) {
  current = this;
  world.AddSystem(this);
  // Bodies first, so colliders enabled before the system find the body they move with.
  for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>())
    if (body->isActiveAndEnabled()) physics_->Add(*body);
  for (Collider* collider : world.FindObjectsOfType<Collider>())
    if (collider->isActiveAndEnabled()) physics_->Add(*collider);
  for (Joint* joint : world.FindObjectsOfType<Joint>())
    if (joint->isActiveAndEnabled()) physics_->Add(*joint);
}

PhysicsSystem::~PhysicsSystem() {
  world_.RemoveSystem(this);
  // A newer system may have become the current one; destroying an older one must leave it in
  // place.
  if (current == this) current = nullptr;
  physics_.reset();
}

PhysicsSystem* PhysicsSystem::Current() { return current; }

void PhysicsSystem::FixedStep(float step) {
  if (Physics::autoSimulation()) physics_->Step(step);
}

}  // namespace engine::physics

/*
 * Owns the 2D physics world, makes it reachable through Current and steps it from the frame loop.
 * The system created last is the current one.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics2d {
namespace {
Physics2DSystem* current = nullptr;
}

Physics2DSystem::Physics2DSystem(World& world) : world_(world), physics_(std::make_unique<Physics2DWorld>()) {
  current = this;
  world.AddSystem(this);
  // Bodies go in before colliders, because a collider looks for a registered body when added and
  // would otherwise be built as static first.
  for (Rigidbody2D* body : world.FindObjectsOfType<Rigidbody2D>())
    if (body->isActiveAndEnabled()) physics_->Add(*body);
  for (Collider2D* collider : world.FindObjectsOfType<Collider2D>())
    if (collider->isActiveAndEnabled()) physics_->Add(*collider);
}

Physics2DSystem::~Physics2DSystem() {
  world_.RemoveSystem(this);
  // A newer system may have taken over; it stays current.
  if (current == this) current = nullptr;
  physics_.reset();
}

Physics2DSystem* Physics2DSystem::Current() { return current; }

void Physics2DSystem::FixedStep(float step) {
  if (Physics2D::autoSimulation()) physics_->Step(step);
}

}  // namespace engine::physics2d

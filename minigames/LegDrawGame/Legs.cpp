/*
 * Spins the drawn legs through a rigidbody found in Awake. ForceRotate gives the first push, both
 * collision callbacks feed KeepTurning, and the trigger callback slows the wheel and reports the
 * win to the game. Awake must run first, since without a body these steps do nothing.
 */
#include "minigames/LegDrawGame/Legs.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/LegDrawGame/Game.h"

namespace LegDrawGame {

OSTRAK_REGISTER(Legs, "LegDrawGame.Legs") {
  // Only the speed is registered as a field; the body and both layer numbers are looked up in
  // Awake.
  type.Base<GameItem>();
  type.Field("rotationSpeed", &Legs::rotationSpeed);
}

namespace {

constexpr glm::vec3 kSpinAxis{0, 0, 1};

}  // namespace

void Legs::Awake() {
  body = sceneObject().GetComponent<engine::physics::Rigidbody>();
  endPointLayer = engine::Layers::NameToLayer("EndPoint");
  characterLayer = engine::Layers::NameToLayer("Character");
}

void Legs::ForceRotate(bool resetVelocity) {
  if (!body) return;
  if (resetVelocity) {
    body->SetKinematic(false);
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
  // Without a reset this adds to the spin already there: at speed 3, two calls ask for 6 rad/s in
  // total.
  body->AddTorque(kSpinAxis * rotationSpeed, engine::physics::ForceMode::VelocityChange);
}

void Legs::OnCollisionEnter(const engine::physics::Collision& collision) { KeepTurning(collision); }

void Legs::OnCollisionStay(const engine::physics::Collision& collision) { KeepTurning(collision); }

void Legs::KeepTurning(const engine::physics::Collision& collision) {
  if (!body || collision.contactCount() == 0) return;
  // The middle contact stands for the whole collision: index 0 of 1, index 2 of 4.
  const engine::physics::ContactPoint& contact = collision.GetContact(collision.contactCount() / 2);
  if (!contact.thisCollider || contact.thisCollider->sceneObject().layer() != characterLayer) return;
  body->AddTorque(kSpinAxis * rotationSpeed, engine::physics::ForceMode::Acceleration);
}

void Legs::OnTriggerEnter(engine::physics::Collider& other) {
  if (other.sceneObject().layer() != endPointLayer || !body) return;
  body->SetAngularDrag(GOAL_ANGULAR_DRAG);
  // This stops the travel at once, while the spin dies down through the drag.
  body->SetVelocity(glm::vec3(0));
  if (Game* owner = game.get()) owner->TriggerWin();
}

}  // namespace LegDrawGame

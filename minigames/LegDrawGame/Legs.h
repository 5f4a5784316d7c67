#pragma once
// The climber's hip: a body that turns like a wheel, carrying both drawn legs half a turn apart.
// Each new pair of legs starts it spinning; every step a leg touches something pushes the spin on
// (up to the body's angular-velocity cap), and a leg reaching the goal zone wins the level.
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "minigames/LegDrawGame/GameItem.h"

namespace engine::physics {
class Rigidbody;
}

namespace LegDrawGame {

class Legs final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(Legs)

 public:
  // The angular drag that stops the wheel at the goal.
  static constexpr float GOAL_ANGULAR_DRAG = 5;

  engine::Ref<engine::physics::Rigidbody> body;
  // rad/s given at once by ForceRotate, and rad/s² while a leg touches something; its sign picks
  // the way the wheel turns about the world's forward axis.
  float rotationSpeed = 1;
  int endPointLayer = -1;
  int characterLayer = -1;

  void Awake() override;

  // With resetVelocity the hip becomes a free body at rest first; then the spin is given at once.
  void ForceRotate(bool resetVelocity);
  void SetRotateSpeed(float speed) { rotationSpeed = speed; }

  void OnCollisionEnter(const engine::physics::Collision& collision) override;
  void OnCollisionStay(const engine::physics::Collision& collision) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  void KeepTurning(const engine::physics::Collision& collision);
};

}  // namespace LegDrawGame

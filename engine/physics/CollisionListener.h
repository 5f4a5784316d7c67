#pragma once
// Components that want to hear about 3D contacts derive from this as well as from Component:
//
//   class Candy : public engine::Component, public engine::physics::CollisionListener {
//     void OnTriggerEnter(engine::physics::Collider& other) override;
//   };
//
// After every simulated step the world tells each enabled listener on the objects involved: the
// collider's own object and, when the collider moves with a body on another object, the body's
// object too. Triggers report per pair of colliders; collisions per pair of bodies (a collider
// without a body counts as its own), with every contact point of the pair and which own collider
// each point belongs to. Enter comes the step a pair first touches, stay on every later step it
// still touches, exit the step it stops, or at once when either side is disabled or destroyed.
// Pairs in which neither side has a body and neither has ever been moved by code do not report.
namespace engine::physics {

class Collider;
struct Collision;

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine::physics

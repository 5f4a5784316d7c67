#pragma once
// Components that want 2D contact reports derive from this as well as from Component. Reports go
// to the enabled listeners on the collider's own object and, when it moves with a body on another
// object, on the body's object. They are per pair of colliders: enter the step a pair begins to
// touch, exit the step it stops or at once when either side is disabled or destroyed. Pairs in
// which neither side is dynamic report too, as long as one of them is kinematic or has been moved
// by code; two colliders that never move say nothing.
namespace engine::physics2d {

class Collider2D;
struct Collision2D;

class CollisionListener2D {
 public:
  virtual ~CollisionListener2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine::physics2d

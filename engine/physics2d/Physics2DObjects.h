#pragma once
// What the 2D world keeps per registered body and collider. Internal to the 2D physics module.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics2d {

class Collider2D;
class Rigidbody2D;

struct Body2DState {
  Rigidbody2D* component = nullptr;
  uint64_t serial = 0;
  b2Body* body = nullptr;

  // The object's pose as last read back after the world wrote it; a difference means code moved it.
  glm::vec3 seenPosition{0};
  glm::quat seenRotation{1, 0, 0, 0};
  b2Vec2 stepStartPosition{0, 0};
  float stepStartAngle = 0;
  uint64_t appliedSettings = ~0ull;
  bool massDirty = true;
  // A static or kinematic body whose transform code has moved.
  bool movedByCode = false;
  // A kinematic MovePosition in flight: the velocity it had before and where it ends.
  bool moving = false;
  b2Vec2 velocityBeforeMove{0, 0};
  float angularVelocityBeforeMove = 0;
  b2Vec2 targetPosition{0, 0};
  float targetAngle = 0;
};

struct Collider2DState {
  Collider2D* component = nullptr;
  uint64_t serial = 0;

  // The body it should move with as last resolved (see OwnerResolution.h), and the one it moves
  // with now.
  Body2DState* resolvedOwner = nullptr;
  Body2DState* owner = nullptr;
  // The static body of a collider without a Rigidbody2D.
  b2Body* ownBody = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool placed = false;
  glm::mat4 builtMapping{0};
  uint64_t builtVersion = 0;
  bool trigger = false;
  int layer = 0;
  bool movedByCode = false;
  glm::vec3 seenPosition{0};
  glm::quat seenRotation{1, 0, 0, 0};

  b2Body* body() const { return owner ? owner->body : ownBody; }
};

inline Collider2DState* StateOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2DState*>(fixture->GetUserData().pointer);
}

}  // namespace engine::physics2d

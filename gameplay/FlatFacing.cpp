/*
 * Turns things about the vertical axis by zeroing the height difference before building a look
 * rotation.
 */
#include "gameplay/FlatFacing.h"

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

namespace {

// Closer than this across the ground, there is no way to face.
constexpr float FLAT_FACING_MIN_DISTANCE = 1e-5f;

}  // namespace

glm::quat FlatLookRotation(const glm::vec3& from, const glm::vec3& to, const glm::quat& otherwise) {
  glm::vec3 direction = to - from;
  direction.y = 0;
  // The length is tested after flattening: from (0, 0, 0) to (0, 5, 0) leaves a zero vector, which
  // gives no heading, so the fallback is returned.
  return glm::length(direction) > FLAT_FACING_MIN_DISTANCE ? engine::LookRotation(direction) : otherwise;
}

void TurnFlatToward(engine::Transform& turned, const glm::vec3& point) {
  glm::vec3 direction = point - turned.position();
  direction.y = 0;
  if (glm::length(direction) > FLAT_FACING_MIN_DISTANCE) turned.SetRotation(engine::LookRotation(direction));
}

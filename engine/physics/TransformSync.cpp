/*
 * Writes simulated poses to scene objects only when they changed, and reads world poses back,
 * taking a root's local values directly.
 */
#include "engine/physics/TransformSync.h"

#include "engine/core/Transform.h"

namespace engine::physics {

void WriteSimulatedPosition(Transform& transform, const glm::vec3& before, const glm::vec3& after) {
  if (before == after) return;
  const Transform* parent = transform.parent();
  glm::vec3 local = parent ? parent->InverseTransformPoint(after) : after;
  // An unrotated parent keeps the axes apart, so an unmoved axis can keep its exact local value: a
  // fall from (1, 5, 0) to (1, 4, 0) changes y alone.
  if (!parent || parent->rotation() == glm::quat(1, 0, 0, 0)) {
    const glm::vec3 previous = transform.localPosition();
    for (int axis = 0; axis < 3; ++axis)
      if (before[axis] == after[axis]) local[axis] = previous[axis];
  }
  transform.SetLocalPosition(local);
}

void WriteSimulatedRotation(Transform& transform, const glm::quat& before, const glm::quat& after) {
  if (before == after) return;
  transform.SetRotation(after);
}

// A root's world values are its local ones.
glm::vec3 PlacedPosition(const Transform& transform) {
  return transform.parent() ? transform.position() : transform.localPosition();
}

glm::quat PlacedRotation(const Transform& transform) {
  return transform.parent() ? transform.rotation() : transform.localRotation();
}

// The local scales multiplied from the root down, in the transform's own order.
glm::vec3 PlacedScale(const Transform& transform) {
  constexpr int kMaxDepth = 16;
  const Transform* chain[kMaxDepth];
  int depth = 0;
  for (const Transform* node = &transform; node; node = node->parent()) {
    // The fixed array avoids an allocation; chains of more than 16 nodes fall back to the
    // transform's own result.
    if (depth == kMaxDepth) return transform.lossyScale();
    chain[depth++] = node;
  }
  glm::vec3 scale = chain[depth - 1]->localScale();
  // Float products can round differently when regrouped, so the order matters for a bit-exact
  // match.
  for (int i = depth - 2; i >= 0; --i) scale = scale * chain[i]->localScale();
  return scale;
}

}  // namespace engine::physics

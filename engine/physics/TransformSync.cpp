/*
 * Writes a finished step's pose back to a transform, skipping whatever the step left exactly
 * unchanged.
 */
#include "engine/physics/TransformSync.h"

#include "engine/core/Transform.h"

namespace engine::physics {

void WriteSimulatedPosition(Transform& transform, const glm::vec3& before, const glm::vec3& after) {
  if (before == after) return;
  const Transform* parent = transform.parent();
  glm::vec3 local = parent ? parent->InverseTransformPoint(after) : after;
  // Without parent rotation each world axis maps to one local axis: a fall from (1, 5, 2) to (1,
  // 4, 2) changes y and keeps the stored x and z.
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

}  // namespace engine::physics

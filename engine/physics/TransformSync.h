#pragma once
// Writing a simulated pose back to a scene object. Game code tells falling from walking by
// comparing positions exactly, so an axis on which the body did not move must read back bit for
// bit as before: its local value is left alone instead of going through the parent's inverse.
// That holds whenever no ancestor is rotated (rotated parents mix the axes).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace engine::physics {

// before: the world position the body started the step from; after: where it ended.
void WriteSimulatedPosition(Transform& transform, const glm::vec3& before, const glm::vec3& after);
void WriteSimulatedRotation(Transform& transform, const glm::quat& before, const glm::quat& after);

}  // namespace engine::physics

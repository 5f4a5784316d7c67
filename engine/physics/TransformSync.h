#pragma once
// Reading and writing the poses the physics step syncs with scene objects.
//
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

// The world pose and scale, bit for bit as the transform reports them, read without bringing its
// world matrix up to date: every step reads the objects of the bodies it just moved, whose
// matrices only something that draws them needs.
glm::vec3 PlacedPosition(const Transform& transform);
glm::quat PlacedRotation(const Transform& transform);
glm::vec3 PlacedScale(const Transform& transform);

}  // namespace engine::physics

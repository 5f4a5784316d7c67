#pragma once
// Euler angles in degrees, applied about z, then x, then y (the convention of scene files and of
// every localEulerAngles in the game).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees);
// Angles in [0, 360), the inverse of EulerToQuat up to equivalent triples.
glm::vec3 QuatToEuler(const glm::quat& rotation);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// The rotation that looks along forward with up as near to the given up as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace engine

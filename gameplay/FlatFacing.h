#pragma once
// The characters of the top-down path-drawing kinds turn about the vertical axis only, so a
// difference in height never tilts them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

// The rotation that looks from one point toward another across the ground; otherwise when the
// other point stands right above or below.
glm::quat FlatLookRotation(const glm::vec3& from, const glm::vec3& to, const glm::quat& otherwise);

// Turns the transform to face the point across the ground; nothing when the point stands right
// above or below it.
void TurnFlatToward(engine::Transform& turned, const glm::vec3& point);

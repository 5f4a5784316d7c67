#pragma once
// What a pointer ray (from the main camera, after the UI has declined the pointer) meets in the
// physics worlds: the nearest 3D collider or 2D shape along it. The pointer-event system sends
// down, up, click, drag, enter and exit to the hit collider's object (and, as usual, on up its
// parents); point is where the ray met it, which pointer events carry as their world position.
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}
namespace engine::physics2d {
class Collider2D;
}

namespace engine::physics {

class Collider;

struct WorldPick {
  SceneObject* sceneObject = nullptr;
  Collider* collider = nullptr;                 // set for a 3D hit
  physics2d::Collider2D* collider2D = nullptr;  // set for a 2D hit
  glm::vec3 point{0};
  float distance = 0;
};

// Triggers count as targets (pointer surfaces are often triggers); the nearer world wins, the 3D
// one on a tie.
std::optional<WorldPick> PickWorldObject(const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = ~0u);

}  // namespace engine::physics

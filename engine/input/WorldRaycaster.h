#pragma once
// How pointer events reach world objects: physics registers a raycaster with the event system,
// which asks it for the nearest collider on the ray from the event camera through the pointer when
// no UI element is under the pointer. Results carry the hit object, the hit point and the distance
// along the ray; the nearest hit of all raycasters wins.
#include <optional>

#include "engine/input/RaycastResult.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;

class WorldRaycaster {
 public:
  virtual ~WorldRaycaster() = default;
  // The nearest object on ray whose layer the camera's culling mask holds, if any.
  virtual std::optional<RaycastResult> Raycast(const Camera& eventCamera, const Ray& ray) = 0;
};

// The UI side: the topmost UI element under a screen point.
class UIRaycaster {
 public:
  virtual ~UIRaycaster() = default;
  virtual std::optional<RaycastResult> Raycast(const glm::vec2& screenPosition) = 0;
};

}  // namespace engine

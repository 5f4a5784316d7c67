#pragma once
// Lets pointer events reach world objects: when no UI element is under the pointer, the event
// system asks the physics worlds for the nearest collider (3D or 2D) on the ray from the event
// camera, limited to the layers that camera draws.
#include <memory>

namespace engine {

class WorldRaycaster;

// Registers the raycaster with the event system; it unregisters when the result is destroyed.
std::shared_ptr<WorldRaycaster> StartPhysicsPointerEvents();

}  // namespace engine

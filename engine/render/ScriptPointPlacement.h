#pragma once
// Where an input script's world and object points fall on the screen: through the main camera as
// it stands in the frame the touch happens.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Expected.h"
#include "engine/input/InputScript.h"

namespace engine {

class SceneObject;
class World;

// A scene object by its path of names from the root of a loaded scene (the first that has one),
// or none.
SceneObject* FindObjectByPath(const World& world, const std::string& path);

// The real screen pixel of a world or object point, or the reason there is none: no main camera,
// no such object, or the point lies behind the camera.
Expected<glm::vec2> PlaceThroughMainCamera(const ScriptPoint& point);

}  // namespace engine

#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

// Out of line so the owning map can hold SceneObject, which is incomplete in the header.
Scene::~Scene() = default;

}  // namespace engine

/*
 * Turns a point from an input script into a screen pixel. An object point is carried into world
 * space by the transform its path names, while a world point is used as it stands; both then go
 * through the main camera. Each step that can fail returns its own reason instead of a pixel.
 */
#include "engine/render/ScriptPointPlacement.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

SceneObject* FindObjectByPath(const World& world, const std::string& path) {
  // "A/B/C" splits into root "A" and rest "B/C"; without a slash, the whole path is the root name.
  // A matching root that lacks the rest doesn't end the search, so a later root of the same name
  // can still answer.
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  for (const auto& scene : world.scenes())
    for (SceneObject* root : scene->GetRootGameObjects()) {
      if (root->IsDestroyed() || root->name() != rootName) continue;
      if (Transform* found = rest.empty() ? &root->transform() : root->transform().Find(rest))
        return &found->sceneObject();
    }
  return nullptr;
}

Expected<glm::vec2> PlaceThroughMainCamera(const ScriptPoint& point) {
  using Placed = Expected<glm::vec2>;
  glm::vec3 world = point.point;
  if (point.space == ScriptPoint::Space::Object) {
    const SceneObject* object = World::Exists() ? FindObjectByPath(World::Current(), point.object) : nullptr;
    if (!object) return Placed::Fail("no scene object \"" + point.object + "\"");
    world = object->transform().TransformPoint(point.point);
  }
  const Camera* camera = Camera::main();
  if (!camera) return Placed::Fail("there is no main camera to place a world point");
  const glm::vec3 onScreen = camera->WorldToScreenPoint(world);
  // This must be tested before the conversion to vec2 drops the depth.
  if (onScreen.z < 0) return Placed::Fail("the point lies behind the main camera");
  return Placed::Ok(glm::vec2(onScreen));
}

}  // namespace engine

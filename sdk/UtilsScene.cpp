// Utils: random numbers, children of scene objects.
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/Utils.h"

namespace Ostrak {

int Utils::Random(int paramMin, int paramMax) { return engine::Random::Range(paramMin, paramMax); }

void Utils::RemoveAllChildren(engine::Transform& parent, bool paramInstant) {
  // A copy: immediate destruction takes each child out of the list being walked.
  const std::vector<engine::Transform*> children = parent.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    engine::SceneObject& object = (*child)->sceneObject();
    if (paramInstant) {
      engine::DestroyImmediate(&object);
    } else {
      object.SetActive(false);
      engine::Destroy(&object);
    }
  }
  engine::Assets::UnloadUnused();
}

void Utils::DestroyChildren(engine::Transform& parent) {
  for (engine::Transform* child : std::vector<engine::Transform*>(parent.children()))
    engine::Destroy(&child->sceneObject());
}

}  // namespace Ostrak

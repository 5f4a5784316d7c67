#pragma once
// Which body a collider moves with: the nearest registered body on its object or an ancestor. Both
// physics worlds resolve it when a collider joins and again only once a body came or went or a
// parent changed somewhere, not at every step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::physics {

// BodyComponent is the body type (Rigidbody, Rigidbody2D); the result is its world state.
template <class BodyComponent>
auto FindOwningBody(const Transform& transform) -> decltype(static_cast<BodyComponent*>(nullptr)->state()) {
  for (const Transform* node = &transform; node; node = node->parent())
    for (const auto& component : node->sceneObject().components())
      if (auto* body = ComponentAs<BodyComponent>(component.get()); body && body->state()) return body->state();
  return nullptr;
}

// Tells a world when the owners it resolved may be out of date.
class OwnerWatch {
 public:
  void BodiesChanged() { bodiesChanged_ = true; }
  // True once for every batch of changes since the last call.
  bool TakeChanges() {
    const uint64_t hierarchy = World::Exists() ? World::Current().hierarchyVersion() : 0;
    const bool changed = bodiesChanged_ || hierarchy != seenHierarchy_;
    seenHierarchy_ = hierarchy;
    bodiesChanged_ = false;
    return changed;
  }

 private:
  uint64_t seenHierarchy_ = 0;
  bool bodiesChanged_ = true;
};

}  // namespace engine::physics

#pragma once
// Hands a contact report to the components of some objects that listen for it: enabled
// components of active objects in loaded scenes, each object once, in component order. An object
// on its way out (being deactivated or destroyed) hears nothing more. Errors in a callback are
// logged by the world and do not stop the others.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine::physics {

// Whether the object has a component of the listener kind, enabled or not. Remembered until
// components come or go anywhere, so resting contacts do not test every component at every step.
template <class Listener>
bool HasListenerKind(const SceneObject& object) {
  static uint64_t version = ~0ull;
  static std::unordered_map<const SceneObject*, bool> known;
  if (version != World::componentVersion()) {
    known.clear();
    version = World::componentVersion();
  }
  auto [entry, added] = known.try_emplace(&object, false);
  if (added)
    for (const auto& component : object.components())
      if (dynamic_cast<Listener*>(component.get())) {
        entry->second = true;
        break;
      }
  return entry->second;
}

// Listener is the callback interface; report(listener) makes the call.
template <class Listener, class Report>
void NotifyListeners(const std::vector<SceneObject*>& objects, const Report& report) {
  std::vector<Ref<SceneObject>> targets;
  for (SceneObject* object : objects) {
    if (!object) continue;
    if (std::any_of(targets.begin(), targets.end(), [&](const Ref<SceneObject>& t) { return t.get() == object; }))
      continue;
    targets.emplace_back(object);
  }
  for (const Ref<SceneObject>& target : targets) {
    SceneObject* object = target.get();
    if (!object || object->IsDestroyed() || !object->activeInHierarchy() || !object->scene() ||
        !object->scene()->isLoaded() || !HasListenerKind<Listener>(*object))
      continue;
    std::vector<Ref<Component>> components;
    for (const auto& component : object->components())
      if (dynamic_cast<Listener*>(component.get())) components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      if (!component || !component->isActiveAndEnabled()) continue;
      auto* listener = dynamic_cast<Listener*>(component);
      World::Current().Invoke(*component, [&] { report(*listener); });
    }
  }
}

// Whether any of the objects has a component that would hear a report; lets the world skip
// building reports nobody reads.
template <class Listener>
bool AnyListener(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) {
    if (!object || !HasListenerKind<Listener>(*object)) continue;
    for (const auto& component : object->components())
      if (dynamic_cast<Listener*>(component.get()) && component->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace engine::physics

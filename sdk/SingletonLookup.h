#pragma once
// The search shared by the automatic singleton bases when no instance is held: a live component
// of the type if the loaded scenes have one (the first in search order), else a new scene object
// named after the type carrying a new component.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"
#include "engine/core/World.h"
#include "sdk/Logger.h"

namespace Ostrak {

// The last part of a qualified type name: "Ostrak.TrackingManager" -> "TrackingManager".
inline std::string_view ShortTypeName(const engine::TypeInfo& type) {
  const std::string_view name = type.Name();
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

template <class T>
T* FindOrCreateSingleton() {
  if (!engine::World::Exists()) return nullptr;
  const std::string name(ShortTypeName(T::StaticType()));
  Logger::Info("Don't have " + name + " on Scene");
  const std::vector<T*> found = engine::World::Current().FindObjectsOfType<T>();
  if (found.size() > 1) Logger::Error("There is more than one " + name + " in the scene.");
  if (!found.empty()) return found.front();
  return engine::SceneObject::Create(name)->template AddComponent<T>();
}

}  // namespace Ostrak

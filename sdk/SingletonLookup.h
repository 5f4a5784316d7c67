#pragma once
// The search shared by the automatic singleton bases when no instance is held: a live component
// of the type if the loaded scenes have one (the first in search order), else a new scene object
// named after the type carrying a new component.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "sdk/Logger.h"
#include "sdk/TemplateReflection.h"

namespace Ostrak {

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

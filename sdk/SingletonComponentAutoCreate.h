#pragma once
// A single instance within the loaded scenes that comes into being when first asked for, as
// SingletonPersistentAutoCreate does, but goes with its scene. Duplicates are not refused. The
// reference is dropped when the instance is destroyed and when the application quits. Derived
// classes that override OnDestroy or OnApplicationQuit call the base versions.
#include "engine/core/Component.h"
#include "engine/core/TemplateReflection.h"
#include "sdk/SingletonLookup.h"

namespace Ostrak {

template <class T>
class SingletonComponentAutoCreate : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(SingletonComponentAutoCreate, "Ostrak.SingletonComponentAutoCreate") {
    type.template Base<engine::Component>();
  }

  static T* Instance() {
    if (!instance_) instance_ = FindOrCreateSingleton<T>();
    return instance_.get();
  }

  void OnDestroy() override {
    if (instance_.get() == this) instance_ = nullptr;
  }
  void OnApplicationQuit() override { instance_ = nullptr; }

 protected:
  SingletonComponentAutoCreate() = default;

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Ostrak

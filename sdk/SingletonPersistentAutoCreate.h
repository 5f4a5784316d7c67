#pragma once
// A manager that comes into being when first asked for: Instance takes the component of type T
// the loaded scenes hold, or creates a scene object named after the type for one, and marks it to
// survive scene loads. A component of type T created while an instance is held removes its own
// scene object. Derived classes that override Awake call SingletonPersistentAutoCreate::Awake first.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"
#include "engine/core/World.h"
#include "sdk/SingletonLookup.h"

namespace Ostrak {

template <class T>
class SingletonPersistentAutoCreate : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(SingletonPersistentAutoCreate, "Ostrak.SingletonPersistentAutoCreate") {
    type.template Base<engine::Component>();
  }

  static T* Instance() {
    if (!instance_) {
      instance_ = FindOrCreateSingleton<T>();
      if (instance_) engine::World::Current().DontDestroyOnLoad(instance_->sceneObject());
    }
    return instance_.get();
  }

  void Awake() override {
    if (instance_ && instance_.get() != this) engine::Destroy(&sceneObject());
  }

 protected:
  SingletonPersistentAutoCreate() = default;

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Ostrak

#pragma once
// A manager that lives in the boot scene for the whole run: the first component of type T becomes
// the instance, leaves its parent and survives scene loads; any later one removes its own scene
// object on creation. Derived classes that override Awake call SingletonPersistent::Awake first
// and may compare Instance() with this to learn whether they are the one that stays.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"
#include "engine/core/World.h"

namespace Ostrak {

template <class T>
class SingletonPersistent : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(SingletonPersistent, "Ostrak.SingletonPersistent") { type.template Base<engine::Component>(); }

  // None until a component of type T has been created, and again once it has been destroyed.
  static T* Instance() { return instance_.get(); }

  void Awake() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      engine::World::Current().DontDestroyOnLoad(sceneObject());
    } else if (instance_.get() != this) {
      engine::Destroy(&sceneObject());
    }
  }

 protected:
  SingletonPersistent() = default;

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Ostrak

#pragma once
// A single instance within the loaded scenes: the first component of type T becomes the instance;
// any later one removes its own scene object on creation. It goes with its scene, and a destroyed
// instance reads as none. Derived classes that override Awake call SingletonComponent::Awake first.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"

namespace Ostrak {

template <class T>
class SingletonComponent : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(SingletonComponent, "Ostrak.SingletonComponent") { type.template Base<engine::Component>(); }

  static T* Instance() { return instance_.get(); }

  void Awake() override {
    if (!instance_)
      instance_ = static_cast<T*>(this);
    else if (instance_.get() != this)
      engine::Destroy(&sceneObject());
  }

 protected:
  SingletonComponent() = default;

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Ostrak

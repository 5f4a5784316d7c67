#pragma once
// A state of the interface state stack (StateMachine): a component that shows guiMain while it is
// the current state. IState<> is the plain state; IState<T> adds a static Instance of the concrete
// state type T, found on the state's own scene object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"

namespace Ostrak {

template <class T = void>
class IState;

template <>
class IState<void> : public engine::Component {
  OSTRAK_OBJECT(IState)

 public:
  // The scene object that shows the state's interface; set in the scene.
  engine::Ref<engine::SceneObject> guiMain;

  virtual void onSuspend() { ShowInterface(false); }
  virtual void onResume() { ShowInterface(true); }
  virtual void onEnter() { ShowInterface(true); }
  virtual void onExit() { ShowInterface(false); }

 private:
  void ShowInterface(bool shown) {
    if (guiMain) guiMain->SetActive(shown);
  }
};

template <class T>
class IState : public IState<void> {
  OSTRAK_TEMPLATE_OBJECT(IState, "Ostrak.IState<T>") { type.template Base<IState<void>>(); }

  // The T component on the scene object of the last state of this type created; none once it
  // has been destroyed or the application quits. Derived classes that override Awake, OnDestroy
  // or OnApplicationQuit call the base versions.
  static T* Instance() { return instance_.get(); }

  void Awake() override { instance_ = sceneObject().template GetComponent<T>(); }
  void OnDestroy() override {
    if (instance_.get() == sceneObject().template GetComponent<T>()) instance_ = nullptr;
  }
  void OnApplicationQuit() override { instance_ = nullptr; }

 protected:
  IState() = default;

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Ostrak

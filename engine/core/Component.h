#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the usual order:
// Awake (once, when its object first becomes active), OnEnable, Start (once, before its first step
// or frame), FixedUpdate per physics step, Update per frame, LateUpdate after the frame, OnDisable,
// OnDestroy; plus the application's pause, focus and quit notices.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class LiveList;
class SceneObject;
class Transform;

class Component : public Object {
  OSTRAK_OBJECT(Component)

 public:
  Component() = default;
  ~Component() override;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destruction has been asked for; the component goes at the end of the frame.
  bool isDestroyed() const { return destroyPending_; }

  // Starts a frame routine owned by this component; it runs to its first wait at once. Routines
  // stop when the object is deactivated or the component destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  bool HasRoutines() const { return !routines_.empty(); }

  // The frame hooks run only for components that override them: the base versions tell the world
  // on their first call to drop the component from that hook's list. An override must not call them.
  enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
  virtual void Update() { unusedHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class LiveList;
  friend class SceneObject;
  friend class World;

  struct ListMembership {
    LiveList* list;
    uint32_t slot;
  };
  const uint32_t* ListSlot(const LiveList& list) const;
  void RememberListSlot(LiveList& list, size_t slot);
  void ForgetListSlot(const LiveList& list);
  void LeaveAllLists();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool inRoutineOwners_ = false;
  uint8_t unusedHooks_ = 0;
  std::vector<RoutineHandle> routines_;
  std::vector<ListMembership> lists_;
};

// The component as T, or none. Types with their own description are told by their type id (a
// single comparison); interfaces and other classes by the language's cast.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T> && OwnsTypeInfo<T>) {
    return component && component->GetType().IsA(T::StaticType()) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine

#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the usual order:
// Awake (once, when its object first becomes active), OnEnable, Start (once, before its first step
// or frame), FixedUpdate per physics step, Update per frame, LateUpdate after the frame, OnDisable,
// OnDestroy; plus the application's pause, focus and quit notices.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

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

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  bool inRoutineOwners_ = false;
  std::vector<RoutineHandle> routines_;
};

}  // namespace engine

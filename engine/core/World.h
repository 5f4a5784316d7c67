#pragma once
// The running game: loaded scenes, the objects in them, the frame loop and the systems it drives.
// One world runs at a time and is reached through World::Current().
//
// Frame order: systems' BeginFrame (input, transfers), scene activations, physics steps (the
// components' FixedUpdate, then the simulation, as many fixed 0.02 s steps as time requires),
// Update, frame routines, LateUpdate, Render, end-of-frame routines, systems' EndFrame, deferred
// destruction.
//
// Search order, used by every scene-wide lookup: scenes in load order (boot scene first), then the
// scene of objects that survive loads; in each scene the root objects in creation order, depth
// first in child order; on each object its components in the order added.
//
// Nothing that runs every frame searches: the frame hooks run over lists of the enabled components
// that override them, and systems visit the enabled components of the types they track (Live), all
// in the order the components were enabled (a loaded scene enables its objects in search order).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameTimings.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;
class EngineSystem;
class SceneManager;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // Advances one frame by the given real time (already fixed at 1/60 s when headless).
  void RunFrame(double realDeltaSeconds);
  // What the last finished frame cost, by part.
  const FrameTimings& lastFrameTimings() const { return lastFrameTimings_; }
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  SceneManager& sceneManager() { return *sceneManager_; }
  // Scenes in load order, without the scene of survivors.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene& persistentScene() { return *persistent_; }
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  Scene& CreateScene(std::string name, std::string path = "", int buildIndex = -1);
  // Tears down every object of the scene now and forgets it.
  void CloseScene(Scene& scene);

  // Moves a root object (detaching it first) into the scene of survivors.
  void DontDestroyOnLoad(SceneObject& object);

  void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    ForEachComponent(includeInactive, [&](Component* c) {
      if (auto* typed = ComponentAs<T>(c)) found.push_back(typed);
      return true;
    });
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachComponent(includeInactive, [&](Component* c) {
      found = ComponentAs<T>(c);
      return found == nullptr;
    });
    return found;
  }
  // The enabled components of a type whose registration tracks it (TrackLive), and of its
  // subtypes, in the order they were enabled.
  template <class T>
  LiveRange<T> Live() {
    static_assert(OwnsTypeInfo<T>, "only registered types have live lists");
    return LiveRange<T>(LiveListOf(T::StaticType()));
  }

  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();

  // The component whose hook or routine is running, if any.
  Component* currentComponent() const { return current_; }

  // --- used by SceneObject, Component and the scene loader ---
  SceneObject* NewObject(Scene& scene, std::string name);
  // While construction is held (scene loading, template copies), new objects and components get
  // no hooks until ActivateTree runs on their roots.
  void HoldActivation(bool hold) { holdActivation_ = hold; }
  bool activationHeld() const { return holdActivation_; }
  void ActivateTree(SceneObject& root);
  void ComponentAttached(Component& component);
  void ActivationChanged(SceneObject& object, bool wasActiveInHierarchy);
  void EnabledChanged(Component& component);
  // Changes the parent of child (none: the root of its scene); the child's subtree joins the
  // parent's scene. Placement is the caller's business.
  void Reparent(Transform& child, Transform* parent);
  // Counts the parent changes anywhere in the world: what a system resolved up the hierarchy (a
  // collider's body) holds while the count does.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Counts the components attached and released, in every world of the program: what was found
  // among an object's components holds while the count does.
  static uint64_t componentVersion();
  void MarkForDestroy(Object* target, float delaySeconds);
  void DestroyNow(Object* target);
  void RoutineStarted(Component& owner);
  // Calls fn with the given component recorded as the running one; errors are logged, not thrown.
  template <class Fn>
  void Invoke(Component& component, Fn&& fn) {
    Component* previous = current_;
    current_ = &component;
    try {
      fn();
    } catch (const std::exception& error) {
      ReportHookError(component, error);
    }
    current_ = previous;
  }

 private:
  void Awaken(Component& c);
  void GoLive(Component& c);
  void GoDormant(Component& c);
  void RunPendingStarts();
  void RunHook(Component::FrameHook kind, void (Component::*hook)());
  LiveList& HookList(Component::FrameHook kind);
  LiveList& LiveListOf(const TypeInfo& type);
  void JoinLists(Component& c);
  void BroadcastToLive(const std::function<void(Component&)>& notice);
  static void ReportHookError(Component& component, const std::exception& error);
  void AdvanceRoutines(int phase);
  void ProcessDestroyQueue();
  void TearDown(SceneObject& object);
  void TearDownComponent(Component& component);
  void Release(SceneObject& object, bool freeNow);
  void Release(Component& component, bool freeNow);
  void TransferSubtree(SceneObject& object, Scene& scene);
  void DetachFromParentOrRoots(SceneObject& object);
  Scene& SceneOf(SceneObject& object) const { return *object.scene_; }

  std::unique_ptr<SceneManager> sceneManager_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<EngineSystem*> systems_;

  std::vector<Component*> pendingStarts_;
  LiveList fixedUpdates_, updates_, lateUpdates_;
  std::vector<std::unique_ptr<LiveList>> liveLists_;  // by TypeInfo::liveListIndex
  std::vector<Ref<Component>> routineOwners_;
  std::vector<Ref<Object>> destroyQueue_;
  struct DelayedDestroy {
    double time;
    Ref<Object> target;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  double fixedAccumulator_ = 0;
  uint64_t hierarchyVersion_ = 0;
  FrameTimings lastFrameTimings_;
  bool holdActivation_ = false;
  Component* current_ = nullptr;
};

}  // namespace engine

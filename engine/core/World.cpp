#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (size_t i = out.size() - 1; i < out.size(); ++i)
    for (Transform* child : out[i]->transform().children()) out.push_back(&child->sceneObject());
}

}  // namespace

World::World() {
  assert(!currentWorld && "one world at a time");
  currentWorld = this;
  Time::state() = {};
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
  sceneManager_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
  BroadcastApplicationQuit();
  // Tear down while the world is still reachable: destruction hooks may ask for it.
  while (!scenes_.empty()) CloseScene(*scenes_.back());
  for (SceneObject* root : std::vector<SceneObject*>(persistent_->roots_)) TearDown(*root);
  sceneManager_.reset();
  persistent_.reset();
  graveyard_.clear();
  currentWorld = nullptr;
}

World& World::Current() {
  assert(currentWorld);
  return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

void World::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void World::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), std::move(path), buildIndex));
  if (!active_) active_ = scenes_.back().get();
  orderDirty_ = true;
  return *scenes_.back();
}

void World::CloseScene(Scene& scene) {
  scene.loaded_ = false;
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) TearDown(*root);
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) Release(*root, true);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  if (active_ == &scene) active_ = nullptr;
  scenes_.erase(it);
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
  orderDirty_ = true;
}

SceneObject* World::NewObject(Scene& scene, std::string name) {
  auto object = std::make_unique<SceneObject>();
  object->SetName(std::move(name));
  object->scene_ = &scene;
  SceneObject* raw = object.get();
  scene.objects_.emplace(raw, std::move(object));
  scene.roots_.push_back(raw);
  orderDirty_ = true;
  return raw;
}

void World::DontDestroyOnLoad(SceneObject& object) {
  if (object.transform().parent()) object.transform().SetParent(nullptr, true);
  if (object.scene_ == persistent_.get()) return;
  std::erase(object.scene_->roots_, &object);
  TransferSubtree(object, *persistent_);
  persistent_->roots_.push_back(&object);
  orderDirty_ = true;
}

void World::TransferSubtree(SceneObject& object, Scene& scene) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* member : subtree) {
    Scene& from = *member->scene_;
    if (&from == &scene) continue;
    auto node = from.objects_.extract(member);
    member->scene_ = &scene;
    scene.objects_.insert(std::move(node));
  }
}

void World::DetachFromParentOrRoots(SceneObject& object) {
  Transform& t = object.transform();
  if (t.parent_) std::erase(t.parent_->children_, &t);
  else std::erase(object.scene_->roots_, &object);
  t.parent_ = nullptr;
}

void World::Reparent(Transform& child, Transform* parent) {
  SceneObject& object = child.sceneObject();
  DetachFromParentOrRoots(object);
  if (parent) {
    if (parent->sceneObject().scene_ != object.scene_) TransferSubtree(object, *parent->sceneObject().scene_);
    child.parent_ = parent;
    parent->children_.push_back(&child);
  } else {
    object.scene_->roots_.push_back(&object);
  }
  orderDirty_ = true;
}

void World::ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  bool stopped = false;
  auto walkScene = [&](const Scene& scene) {
    for (SceneObject* root : scene.roots_) {
      if (stopped) return;
      if (root->destroyPending_ || (!includeInactive && !root->activeSelf_)) continue;
      root->VisitTree(includeInactive, [&](Component* c) {
        if (c->destroyPending_) return true;
        stopped = !visit(c);
        return !stopped;
      });
    }
  };
  for (const auto& scene : scenes_) {
    walkScene(*scene);
    if (stopped) return;
  }
  walkScene(*persistent_);
}

void World::Invoke(Component& component, const std::function<void()>& fn) {
  Component* previous = current_;
  current_ = &component;
  try {
    fn();
  } catch (const std::exception& error) {
    LogSink::Write(LogSeverity::Error, std::string("[Exception Catched] ") + component.GetType().Name() + ": " +
                                           error.what(), &component.sceneObject());
  }
  current_ = previous;
}

void World::Awaken(Component& c) {
  if (c.awoken_ || c.destroyPending_) return;
  c.awoken_ = true;
  Invoke(c, [&] { c.Awake(); });
}

void World::GoLive(Component& c) {
  if (c.live_ || !c.enabled_ || c.destroyPending_ || c.sceneObject().destroyPending_) return;
  c.live_ = true;
  orderDirty_ = true;
  Invoke(c, [&] { c.OnEnable(); });
  if (!c.started_) pendingStarts_.push_back(&c);
}

void World::GoDormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  orderDirty_ = true;
  Invoke(c, [&] { c.OnDisable(); });
}

void World::ComponentAttached(Component& component) {
  orderDirty_ = true;
  if (holdActivation_ || !component.sceneObject().activeInHierarchy()) return;
  Awaken(component);
  if (component.sceneObject().activeInHierarchy()) GoLive(component);
}

void World::ActivateTree(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  for (SceneObject* object : subtree) {
    if (object->destroyPending_) continue;
    // Hooks may deactivate or destroy what follows; ask again for every component.
    for (size_t i = 1; i < object->components_.size(); ++i) {
      if (!object->activeInHierarchy()) break;
      Component& c = *object->components_[i];
      Awaken(c);
      if (object->activeInHierarchy()) GoLive(c);
    }
  }
}

void World::ActivationChanged(SceneObject& object, bool wasActiveInHierarchy) {
  orderDirty_ = true;
  const bool now = object.activeInHierarchy();
  if (now == wasActiveInHierarchy || holdActivation_) return;
  std::vector<SceneObject*> affected;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o != &object && !o->activeSelf_) continue;  // stays inactive either way
    affected.push_back(o);
    const auto& children = o->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->sceneObject());
  }
  for (SceneObject* o : affected) {
    for (size_t i = 1; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (now) {
        if (!o->activeInHierarchy()) break;
        Awaken(c);
        if (o->activeInHierarchy()) GoLive(c);
      } else {
        GoDormant(c);
        c.StopAllRoutines();
      }
    }
  }
}

void World::EnabledChanged(Component& component) {
  if (holdActivation_ || !component.sceneObject().activeInHierarchy()) return;
  if (component.enabled_) {
    Awaken(component);
    GoLive(component);
  } else {
    GoDormant(component);
  }
}

void World::RoutineStarted(Component& owner) {
  if (owner.inRoutineOwners_) return;
  owner.inRoutineOwners_ = true;
  routineOwners_.push_back(Ref<Component>(&owner));
}

void World::RunPendingStarts() {
  auto batch = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (Component* c : batch) {
    if (!c->live_ || c->started_ || c->destroyPending_ || c->sceneObject().destroyPending_) continue;
    c->started_ = true;
    Invoke(*c, [c] { c->Start(); });
  }
}

const std::vector<Component*>& World::UpdateOrder() {
  if (orderDirty_) {
    updateOrder_.clear();
    ForEachComponent(false, [&](Component* c) {
      if (c->live_ && c != &c->sceneObject().transform()) updateOrder_.push_back(c);
      return true;
    });
    orderDirty_ = false;
  }
  return updateOrder_;
}

void World::RunHook(void (Component::*hook)()) {
  const std::vector<Component*> order = UpdateOrder();
  for (Component* c : order) {
    if (!c->live_ || !c->started_ || c->destroyPending_ || c->sceneObject().destroyPending_) continue;
    Invoke(*c, [c, hook] { (c->*hook)(); });
  }
}

void World::AdvanceRoutines(int phase) {
  const auto owners = routineOwners_;
  for (const Ref<Component>& ownerRef : owners) {
    Component* owner = ownerRef.get();
    if (!owner || owner->destroyPending_) continue;
    const auto routines = owner->routines_;
    for (const RoutineHandle& routine : routines) {
      if (owner->destroyPending_) break;
      bool running = true;
      Invoke(*owner, [&] { running = routine->Advance(static_cast<RoutinePhase>(phase), owner); });
      if (!running) std::erase(owner->routines_, routine);
    }
  }
  std::erase_if(routineOwners_, [](const Ref<Component>& ref) {
    Component* owner = ref.get();
    if (owner && !owner->routines_.empty()) return false;
    if (owner) owner->inRoutineOwners_ = false;
    return true;
  });
}

void World::RunFrame(double realDeltaSeconds) {
  Time::State& time = Time::state();
  const float unscaled = static_cast<float>(std::min(realDeltaSeconds, static_cast<double>(Time::kMaximumDeltaTime)));
  ++time.frameCount;
  time.realtime += realDeltaSeconds;
  time.unscaledDeltaTime = unscaled;
  time.unscaledTime += unscaled;
  time.deltaTime = unscaled * time.timeScale;
  time.time += time.deltaTime;
  const Stopwatch frame;
  FrameTimings timings;

  for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->BeginFrame();
  const Stopwatch loading;
  timings.objectsBuilt = sceneManager_->ProcessLoads();
  timings.loading = loading.Milliseconds();
  RunPendingStarts();

  const Stopwatch physics;
  fixedAccumulator_ += time.deltaTime;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (fixedAccumulator_ + 1e-9 >= Time::kFixedStep) {
    fixedAccumulator_ -= Time::kFixedStep;
    time.inFixedStep = true;
    RunPendingStarts();
    RunHook(&Component::FixedUpdate);
    for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->FixedStep(Time::kFixedStep);
    time.fixedTime += Time::kFixedStep;
    time.inFixedStep = false;
  }
  timings.physics = physics.Milliseconds();

  RunPendingStarts();
  RunHook(&Component::Update);
  AdvanceRoutines(static_cast<int>(RoutinePhase::Frame));
  RunHook(&Component::LateUpdate);
  const Stopwatch render;
  for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->Render();
  timings.render = render.Milliseconds();
  AdvanceRoutines(static_cast<int>(RoutinePhase::EndOfFrame));
  const Stopwatch endFrame;
  for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->EndFrame();
  // The end of the frame is where the window shows it.
  timings.render += endFrame.Milliseconds();
  ProcessDestroyQueue();
  timings.total = frame.Milliseconds();
  lastFrameTimings_ = timings;
}

void World::BroadcastApplicationPause(bool paused) {
  for (Component* c : std::vector<Component*>(UpdateOrder()))
    if (c->live_) Invoke(*c, [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
  for (Component* c : std::vector<Component*>(UpdateOrder()))
    if (c->live_) Invoke(*c, [c, focused] { c->OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
  for (Component* c : std::vector<Component*>(UpdateOrder()))
    if (c->live_) Invoke(*c, [c] { c->OnApplicationQuit(); });
}

void World::MarkForDestroy(Object* target, float delaySeconds) {
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Time::timeAsDouble() + delaySeconds, Ref<Object>(target)});
    return;
  }
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    if (object->destroyPending_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    for (SceneObject* member : subtree) member->destroyPending_ = true;
    orderDirty_ = true;
    destroyQueue_.push_back(Ref<Object>(target));
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (component == &component->sceneObject().transform()) {
      LogSink::Write(LogSeverity::Error, "a transform goes only with its object", &component->sceneObject());
      return;
    }
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    orderDirty_ = true;
    destroyQueue_.push_back(Ref<Object>(target));
  }
}

void World::DestroyNow(Object* target) {
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    for (SceneObject* member : subtree) member->destroyPending_ = true;
    TearDown(*object);
    Release(*object, false);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (component == &component->sceneObject().transform()) return;
    TearDownComponent(*component);
    Release(*component, false);
  }
  orderDirty_ = true;
}

void World::TearDownComponent(Component& c) {
  c.StopAllRoutines();
  GoDormant(c);
  c.destroyPending_ = true;
  if (c.awoken_) Invoke(c, [&] { c.OnDestroy(); });
}

void World::TearDown(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* member : subtree) {
    member->destroyPending_ = true;
    for (size_t i = member->components_.size(); i-- > 1;) TearDownComponent(*member->components_[i]);
  }
}

void World::Release(SceneObject& object, bool freeNow) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  DetachFromParentOrRoots(object);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject* member = *it;
    for (const auto& c : member->components_) std::erase(pendingStarts_, c.get());
    auto node = member->scene_->objects_.extract(member);
    if (freeNow || node.empty()) continue;  // the node frees the object as it goes
    // Frames in progress may still hold the pointer: free it at the end of the frame.
    for (const auto& c : member->components_) c->ExpireReferences();
    member->ExpireReferences();
    graveyard_.push_back(std::move(node.mapped()));
  }
  orderDirty_ = true;
}

void World::Release(Component& component, bool freeNow) {
  SceneObject& owner = component.sceneObject();
  std::erase(pendingStarts_, &component);
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it == owner.components_.end()) return;
  std::unique_ptr<Component> removed = std::move(*it);
  owner.components_.erase(it);
  if (!freeNow) {
    removed->ExpireReferences();
    graveyard_.push_back(std::move(removed));
  }
  orderDirty_ = true;
}

void World::ProcessDestroyQueue() {
  const double now = Time::timeAsDouble();
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
    if (d.time > now) return false;
    due.push_back(d);
    return true;
  });
  for (DelayedDestroy& d : due)
    if (Object* target = d.target.get()) MarkForDestroy(target, 0);

  // Destruction hooks may destroy more; a bounded number of rounds keeps a cycle from hanging.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Ref<Object>& ref : queue) {
      Object* target = ref.get();
      if (!target) continue;
      if (auto* object = dynamic_cast<SceneObject*>(target)) {
        TearDown(*object);
        Release(*object, true);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        TearDownComponent(*component);
        Release(*component, true);
      }
    }
  }
  graveyard_.clear();
}

}  // namespace engine

/*
 * Runs the game's object lifecycle and its frame loop. Attaching, enabling or activating a
 * component leads through Awaken and GoLive, which run its first hooks and put it in the live
 * lists that RunFrame's hooks walk. Destruction goes the other way: TearDown runs the hooks, then
 * Release takes the object out of its scene and frees it or parks it in the graveyard until the
 * frame ends. Component callbacks go through Invoke, and since they may change the world at will,
 * loops here walk copies, recheck flags or use indices.
 */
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
// Lives outside the world and is not reset by a new one, so a count remembered from an earlier
// world cannot match again by starting over.
uint64_t componentChanges = 0;

// Appends root and its descendants breadth first, so a parent always precedes its children. The
// vector is its own work queue: A with children B and C, and D under B, gives A, B, C, D.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  // Starts at the root just pushed. An index is needed because push_back may reallocate and would
  // invalidate iterators.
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
  // Must come first, as the broadcast reaches only components that are still live.
  BroadcastApplicationQuit();
  // Tear down while the world is still reachable: destruction hooks may ask for it.
  while (!scenes_.empty()) CloseScene(*scenes_.back());
  // Survivors only get their hooks here; their memory goes when persistent_ is reset below.
  for (SceneObject* root : std::vector<SceneObject*>(persistent_->roots_)) TearDown(*root);
  sceneManager_.reset();
  persistent_.reset();
  graveyard_.clear();
  // Cleared last, so destructors run by the resets above can still call Current().
  currentWorld = nullptr;
}

World& World::Current() {
  assert(currentWorld);
  return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

uint64_t World::componentVersion() { return componentChanges; }

// Systems are held as plain pointers and not owned, so a system must be removed before it is
// destroyed. Calls follow the order of adding.
void World::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void World::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), std::move(path), buildIndex));
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

void World::CloseScene(Scene& scene) {
  scene.loaded_ = false;
  // The first pass runs the hooks of every root while all the objects still exist, so one root's
  // hook can reach another; the second pass frees them. Both walk copies because Release erases
  // from roots_.
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) TearDown(*root);
  for (SceneObject* root : std::vector<SceneObject*>(scene.roots_)) Release(*root, true);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  if (active_ == &scene) active_ = nullptr;
  scenes_.erase(it);
  // The oldest remaining scene takes over when the active one closes.
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

// The scene owns the object through objects_, keyed by its address, while roots_ only orders it.
// No hooks run here; they come as components are attached or when ActivateTree runs.
SceneObject* World::NewObject(Scene& scene, std::string name) {
  auto object = std::make_unique<SceneObject>();
  object->SetName(std::move(name));
  object->scene_ = &scene;
  SceneObject* raw = object.get();
  scene.objects_.emplace(raw, std::move(object));
  scene.roots_.push_back(raw);
  return raw;
}

void World::DontDestroyOnLoad(SceneObject& object) {
  if (object.transform().parent()) object.transform().SetParent(nullptr, true);
  if (object.scene_ == persistent_.get()) return;
  // Has to precede the transfer, which changes scene_ and would make this look in the wrong root
  // list.
  std::erase(object.scene_->roots_, &object);
  TransferSubtree(object, *persistent_);
  persistent_->roots_.push_back(&object);
}

// Moves ownership only and leaves both root lists to the caller. Extracting the map node keeps
// each object at its address, so pointers to it stay valid.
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

// Leaves the object in no child or root list. The caller must link it again, as Reparent does, or
// go on to free it, as Release does.
void World::DetachFromParentOrRoots(SceneObject& object) {
  Transform& t = object.transform();
  if (t.parent_)
    std::erase(t.parent_->children_, &t);
  else
    std::erase(object.scene_->roots_, &object);
  t.parent_ = nullptr;
}

// The child goes to the end of its new sibling or root list. The parent must lie outside the
// child's own subtree, since CollectSubtree would never finish on a cycle.
void World::Reparent(Transform& child, Transform* parent) {
  SceneObject& object = child.sceneObject();
  // Comes before the transfer because a root is looked up in the list of the scene it still
  // belongs to.
  DetachFromParentOrRoots(object);
  if (parent) {
    if (parent->sceneObject().scene_ != object.scene_) TransferSubtree(object, *parent->sceneObject().scene_);
    child.parent_ = parent;
    parent->children_.push_back(&child);
  } else {
    object.scene_->roots_.push_back(&object);
  }
  child.MarkWorldStale();
  ++hierarchyVersion_;
}

// The callback returns false to end the whole search. Root lists are walked in place, so it must
// not create, destroy or reparent objects; BroadcastToLive collects first for that reason.
void World::ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  bool stopped = false;
  auto walkScene = [&](const Scene& scene) {
    for (SceneObject* root : scene.roots_) {
      if (stopped) return;
      if (root->destroyPending_ || (!includeInactive && !root->activeSelf_)) continue;
      root->VisitTree(includeInactive, [&](Component* c) {
        if (c->destroyPending_) return true;
        // Kept outside the tree walk so that the loops over roots and scenes stop as well.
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

void World::ReportHookError(Component& component, const std::exception& error) {
  LogSink::Write(LogSeverity::Error,
                 std::string("[Exception Catched] ") + component.GetType().Name() + ": " + error.what(),
                 &component.sceneObject());
}

LiveList& World::HookList(Component::FrameHook kind) {
  switch (kind) {
    case Component::kFixedUpdateHook:
      return fixedUpdates_;
    case Component::kUpdateHook:
      return updates_;
    case Component::kLateUpdateHook:
      break;
  }
  return lateUpdates_;
}

// Lists are made on demand up to the index: asking for 3 when none exist creates 0 to 3. They sit
// behind pointers so that a reference to one survives growth of the vector.
LiveList& World::LiveListOf(const TypeInfo& type) {
  assert(type.liveListIndex() >= 0 && "the type's registration does not track it");
  const size_t index = static_cast<size_t>(type.liveListIndex());
  while (liveLists_.size() <= index) liveLists_.push_back(std::make_unique<LiveList>());
  return *liveLists_[index];
}

// A component joins the list of each tracked type on its base chain, which is how a list for a
// base type also covers its subtypes.
void World::JoinLists(Component& c) {
  for (Component::FrameHook kind : {Component::kFixedUpdateHook, Component::kUpdateHook, Component::kLateUpdateHook})
    if (!(c.unusedHooks_ & kind)) HookList(kind).Add(c);
  for (const TypeInfo* type = &c.GetType(); type; type = type->Base())
    if (type->liveListIndex() >= 0) LiveListOf(*type).Add(c);
}

void World::Awaken(Component& c) {
  if (c.awoken_ || c.destroyPending_) return;
  // Set before the call, so an Awake that toggles its own object cannot be awoken a second time.
  c.awoken_ = true;
  Invoke(c, [&] { c.Awake(); });
}

void World::GoLive(Component& c) {
  if (c.live_ || !c.enabled_ || c.destroyPending_ || c.sceneObject().destroyPending_) return;
  // Flag and lists are set before OnEnable, so a hook that disables its own component finds it
  // live and GoDormant can undo everything.
  c.live_ = true;
  JoinLists(c);
  Invoke(c, [&] { c.OnEnable(); });
  // Disabling and enabling again before the first Start queues the component twice;
  // RunPendingStarts drops the repeat through started_.
  if (!c.started_) pendingStarts_.push_back(&c);
}

// Does nothing unless the component is live, so each OnDisable answers an earlier OnEnable.
// Routines are not touched here.
void World::GoDormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.LeaveAllLists();
  Invoke(c, [&] { c.OnDisable(); });
}

void World::ComponentAttached(Component& component) {
  ++componentChanges;
  if (holdActivation_ || !component.sceneObject().activeInHierarchy()) return;
  Awaken(component);
  // Asked again because Awake may have deactivated the object.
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

// Collects the affected objects before running any hook, depth first in child order. Nothing
// happens if the effective state is unchanged, for example when an object is switched on under an
// inactive parent.
void World::ActivationChanged(SceneObject& object, bool wasActiveInHierarchy) {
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
    // Pushed in reverse so that the first child is popped first.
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
        // Called for disabled components too, since their routines may still be running and
        // GoDormant returns early for them.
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
    // Disabling leaves the component's routines running; only deactivating its object or tearing
    // it down stops them.
    GoDormant(component);
  }
}

// The flag keeps an owner listed once however many routines it starts. AdvanceRoutines clears it
// when the last one has ended.
void World::RoutineStarted(Component& owner) {
  if (owner.inRoutineOwners_) return;
  owner.inRoutineOwners_ = true;
  routineOwners_.push_back(Ref<Component>(&owner));
}

void World::RunPendingStarts() {
  // Taking the batch out means that components enabled by a Start wait for the next call. One that
  // is not live is dropped, and is queued again when it is next enabled.
  auto batch = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (Component* c : batch) {
    if (!c->live_ || c->started_ || c->destroyPending_ || c->sceneObject().destroyPending_) continue;
    c->started_ = true;
    Invoke(*c, [c] { c->Start(); });
  }
}

void World::RunHook(Component::FrameHook kind, void (Component::*hook)()) {
  LiveList& list = HookList(kind);
  list.BeginWalk();
  // Fixed before the walk, so components that join during it are first called on the next one.
  const size_t end = list.extent();
  for (size_t slot = 0; slot < end; ++slot) {
    Component* c = list.at(slot);
    if (!c || !c->started_ || c->destroyPending_ || c->sceneObject().destroyPending_) continue;
    Invoke(*c, [c, hook] { (c->*hook)(); });
    // Checked after the call because the bit may have been set since the component joined; it then
    // leaves the list and is not called for this hook again.
    if (c->unusedHooks_ & kind) list.Remove(*c);
  }
  list.EndWalk();
}

void World::AdvanceRoutines(int phase) {
  // Owners and their routines are walked as copies, because a routine may start or stop others
  // while it runs.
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
  // Only the game clocks are capped after a long stall; realtime takes the full delta.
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
  // The remainder carries over between frames. With 0.02 s steps and 1/60 s frames, the first
  // frame runs no step and the next five run one each, five steps in 0.1 s; on the sixth the sum
  // is just about 0.02, where the tolerance matters. A time scale of 0 adds nothing, so no step
  // runs.
  fixedAccumulator_ += time.deltaTime;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (fixedAccumulator_ + 1e-9 >= Time::kFixedStep) {
    fixedAccumulator_ -= Time::kFixedStep;
    time.inFixedStep = true;
    // Repeated in each step so that components enabled by the previous one get Start before their
    // first FixedUpdate.
    RunPendingStarts();
    RunHook(Component::kFixedUpdateHook, &Component::FixedUpdate);
    for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->FixedStep(Time::kFixedStep);
    time.fixedTime += Time::kFixedStep;
    time.inFixedStep = false;
  }
  timings.physics = physics.Milliseconds();

  RunPendingStarts();
  RunHook(Component::kUpdateHook, &Component::Update);
  AdvanceRoutines(static_cast<int>(RoutinePhase::Frame));
  RunHook(Component::kLateUpdateHook, &Component::LateUpdate);
  const Stopwatch render;
  for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->Render();
  timings.render = render.Milliseconds();
  // Runs after the render time is read, so these routines count in the total but not in the render
  // part.
  AdvanceRoutines(static_cast<int>(RoutinePhase::EndOfFrame));
  const Stopwatch endFrame;
  for (EngineSystem* system : std::vector<EngineSystem*>(systems_)) system->EndFrame();
  // The end of the frame is where the window shows it.
  timings.render += endFrame.Milliseconds();
  // Comes last, so objects marked during the frame stay in memory through Render and EndFrame.
  ProcessDestroyQueue();
  timings.total = frame.Milliseconds();
  lastFrameTimings_ = timings;
}

void World::BroadcastToLive(const std::function<void(Component&)>& notice) {
  // Gathered as references and checked again before each call, since one notice may disable or
  // destroy the next receiver.
  std::vector<Ref<Component>> live;
  ForEachComponent(false, [&](Component* c) {
    if (c->live_) live.emplace_back(c);
    return true;
  });
  for (const Ref<Component>& ref : live)
    if (Component* c = ref.get(); c && c->live_) Invoke(*c, [&] { notice(*c); });
}

void World::BroadcastApplicationPause(bool paused) {
  BroadcastToLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
  BroadcastToLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
  BroadcastToLive([](Component& c) { c.OnApplicationQuit(); });
}

void World::MarkForDestroy(Object* target, float delaySeconds) {
  if (delaySeconds > 0) {
    // Not marked as pending yet: until the time comes, the target goes on as usual. A delay of 2
    // asked at time 10 falls due in the first queue run at 12 or later.
    delayedDestroys_.push_back({Time::timeAsDouble() + delaySeconds, Ref<Object>(target)});
    return;
  }
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    if (object->destroyPending_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    // The whole subtree is flagged at once, which stops its frame hooks, but only its top is
    // queued because Release takes the rest along.
    for (SceneObject* member : subtree) member->destroyPending_ = true;
    destroyQueue_.push_back(Ref<Object>(target));
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (component == &component->sceneObject().transform()) {
      LogSink::Write(LogSeverity::Error, "a transform goes only with its object", &component->sceneObject());
      return;
    }
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyQueue_.push_back(Ref<Object>(target));
  }
}

// Runs the hooks and unlinks the target before returning, while its memory lasts until the
// graveyard is cleared.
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
}

// The order is fixed: routines stop, OnDisable runs if the component was live, then OnDestroy. A
// component that never got Awake gets no OnDestroy.
void World::TearDownComponent(Component& c) {
  c.StopAllRoutines();
  GoDormant(c);
  c.destroyPending_ = true;
  if (c.awoken_) Invoke(c, [&] { c.OnDestroy(); });
}

// Runs hooks and frees nothing; Release must follow, or the owning scene must go. Parents come
// before children.
void World::TearDown(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* member : subtree) {
    member->destroyPending_ = true;
    // Goes from the last added component down to slot 1: with three components, slots 2 and 1.
    for (size_t i = member->components_.size(); i-- > 1;) TearDownComponent(*member->components_[i]);
  }
}

void World::Release(SceneObject& object, bool freeNow) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  DetachFromParentOrRoots(object);
  // Children go before their parents. Only the top was unlinked, as links inside the subtree
  // vanish with it.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject* member = *it;
    // The queue holds plain pointers, so entries must go before their components are freed.
    for (const auto& c : member->components_) std::erase(pendingStarts_, c.get());
    auto node = member->scene_->objects_.extract(member);
    ++componentChanges;
    if (freeNow || node.empty()) continue;  // the node frees the object as it goes
    // Frames in progress may still hold the pointer: free it at the end of the frame.
    for (const auto& c : member->components_) c->ExpireReferences();
    member->ExpireReferences();
    graveyard_.push_back(std::move(node.mapped()));
  }
}

void World::Release(Component& component, bool freeNow) {
  SceneObject& owner = component.sceneObject();
  std::erase(pendingStarts_, &component);
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it == owner.components_.end()) return;
  // Moved out before the erase, so the owner's list is already in order when the component is
  // destroyed on return.
  std::unique_ptr<Component> removed = std::move(*it);
  owner.components_.erase(it);
  ++componentChanges;
  if (!freeNow) {
    removed->ExpireReferences();
    graveyard_.push_back(std::move(removed));
  }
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
    // Hooks append to a fresh queue, handled in the next round. What is left after 16 rounds waits
    // for the next frame.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Ref<Object>& ref : queue) {
      Object* target = ref.get();
      // Empty when an earlier entry already freed the target, such as a child queued alongside its
      // parent.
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

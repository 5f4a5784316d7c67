/*
 * Keeps a component's own books: the live lists it is on with its slot in each, the routines it
 * owns, and its enabled flag. LiveList calls the slot methods so that both sides agree on a
 * member's place. World is told when the enabled flag changes or a routine starts, and a routine's
 * first stretch goes through World::Invoke.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(Component, "Component") {}

// Lists hold plain pointers to their members, so the component must be off them before its memory
// goes.
Component::~Component() { LeaveAllLists(); }

const uint32_t* Component::ListSlot(const LiveList& list) const {
  for (const ListMembership& membership : lists_)
    if (membership.list == &list) return &membership.slot;
  return nullptr;
}

void Component::RememberListSlot(LiveList& list, size_t slot) {
  for (ListMembership& membership : lists_)
    if (membership.list == &list) {
      membership.slot = static_cast<uint32_t>(slot);
      return;
    }
  lists_.push_back({&list, static_cast<uint32_t>(slot)});
}

void Component::ForgetListSlot(const LiveList& list) {
  std::erase_if(lists_, [&](const ListMembership& membership) { return membership.list == &list; });
}

// Remove calls back into ForgetListSlot, which erases the entry just used, so lists_ shrinks until
// the loop ends.
void Component::LeaveAllLists() {
  while (!lists_.empty()) lists_.back().list->Remove(*this);
}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
  // A repeated value stops here, so World hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World::Exists()) World::Current().EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return nullptr;
  if (!object_ || !object_->activeInHierarchy() || destroyPending_) {
    LogSink::Write(LogSeverity::Warning,
                   "routine not started: " + (object_ ? object_->name() : std::string("?")) + " is inactive", object_);
    return nullptr;
  }
  auto handle = std::make_shared<RunningRoutine>(routine.Release());
  // Listed before it begins, so that StopAllRoutines called from the routine's first stretch finds
  // it; the local handle keeps it alive if that drops it from the list.
  routines_.push_back(handle);
  World& world = World::Current();
  world.RoutineStarted(*this);
  world.Invoke(*this, [&] { handle->Begin(this); });
  // A routine that ended without waiting is not kept, yet the caller still gets its non-null
  // handle.
  if (handle->finished()) std::erase(routines_, handle);
  return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (!handle) return;
  handle->Stop();
  std::erase(routines_, handle);
}

void Component::StopAllRoutines() {
  // Move the list out first: stopping may run code that starts new routines.
  auto stopping = std::move(routines_);
  routines_.clear();
  for (auto& handle : stopping) handle->Stop();
}

}  // namespace engine

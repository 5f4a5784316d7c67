/*
 * Maps pointer events to callback lists by event name: each handler in the class passes a fixed
 * name to Fire, which invokes the lists stored under it.
 */
#include "engine/input/EventTrigger.h"

#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(EventTriggerEntry, "EventTriggerEntry") {
  type.Field("eventType", &EventTriggerEntry::eventType);
  type.Field("callbacks", &EventTriggerEntry::callbacks);
}

OSTRAK_REGISTER(EventTrigger, "EventTrigger") {
  type.Base<Component>();
  type.Field("triggers", &EventTrigger::triggers_);
}

CallbackList<>& EventTrigger::Get(const std::string& eventType) {
  for (EventTriggerEntry& entry : triggers_)
    if (entry.eventType == eventType) return entry.callbacks;
  // The returned reference points into triggers_, so a later Get that adds an entry can invalidate
  // it.
  triggers_.push_back({eventType, {}});
  return triggers_.back().callbacks;
}

void EventTrigger::Fire(const char* eventType) const {
  // Copies: a callback may add entries through Get.
  std::vector<CallbackList<>> matching;
  // Entries may share a name; Fire runs them all, while Get finds the first.
  for (const EventTriggerEntry& entry : triggers_)
    if (entry.eventType == eventType) matching.push_back(entry.callbacks);
  for (CallbackList<>& callbacks : matching) callbacks.Invoke();
}

}  // namespace engine

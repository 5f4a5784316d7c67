#pragma once
// The scene-level hub of two plain notifications without argument: the game's language has
// changed (sent by the language view, followed by the level host) and the reset button. Code
// subscribes with AddListener and unsubscribes with the token it returned.
#include "engine/core/CallbackList.h"
#include "sdk/SingletonComponent.h"

class EventListener : public Ostrak::SingletonComponent<EventListener> {
  OSTRAK_OBJECT(EventListener)

 public:
  engine::CallbackList<> ResetButtonEvents;
  engine::CallbackList<> LanguageChangedEvents;

  void DispatchResetButton() { ResetButtonEvents.Invoke(); }
  void DispatchLanguageChanged() { LanguageChangedEvents.Invoke(); }
};

#include "sdk/EventListener.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(EventListener, "EventListener") {
  type.Base<Ostrak::SingletonComponent<EventListener>>();
  // Buttons and animation events may send either notification.
  type.Method("DispatchResetButton", &EventListener::DispatchResetButton);
  type.Method("DispatchLanguageChanged", &EventListener::DispatchLanguageChanged);
}

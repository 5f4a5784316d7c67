/*
 * Registers the bool event types by name, each based on its template instance; the dispatcher's
 * reflected OnTriggerEvent takes the bool directly.
 */
#include "events/BoolEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(BoolEvent, "BoolEvent") { type.Base<BoolEvent::EventChannel>(); }
OSTRAK_REGISTER(BoolEventListener, "BoolEventListener") { type.Base<BoolEventListener::EventChannelListener>(); }
OSTRAK_REGISTER(BoolEventDispatcher, "BoolEventDispatcher") {
  type.Base<BoolEventDispatcher::EventChannelDispatcher>();
}

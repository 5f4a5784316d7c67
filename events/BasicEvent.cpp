/*
 * Registers the valueless event types by name, each based on its template instance; the
 * dispatcher's reflected OnTriggerEvent takes no argument here.
 */
#include "events/BasicEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(BasicEvent, "BasicEvent") { type.Base<BasicEvent::EventChannel>(); }
OSTRAK_REGISTER(BasicEventListener, "BasicEventListener") { type.Base<BasicEventListener::EventChannelListener>(); }
OSTRAK_REGISTER(BasicEventDispatcher, "BasicEventDispatcher") {
  type.Base<BasicEventDispatcher::EventChannelDispatcher>();
}

/*
 * Registers the string array channel and its listener by name, each with its template base.
 */
#include "events/StringArrayEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(StringArrayEvent, "StringArrayEvent") { type.Base<StringArrayEvent::EventChannel>(); }
OSTRAK_REGISTER(StringArrayEventListener, "StringArrayEventListener") {
  type.Base<StringArrayEventListener::EventChannelListener>();
}

/*
 * Registers the text channel and its listener by name, each with its template base.
 */
#include "events/StringEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(StringEvent, "StringEvent") { type.Base<StringEvent::EventChannel>(); }
OSTRAK_REGISTER(StringEventListener, "StringEventListener") { type.Base<StringEventListener::EventChannelListener>(); }

/*
 * Registers the integer channel and its listener, each with its template base.
 */
#include "events/IntEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(IntEvent, "IntEvent") { type.Base<IntEvent::EventChannel>(); }
OSTRAK_REGISTER(IntEventListener, "IntEventListener") { type.Base<IntEventListener::EventChannelListener>(); }

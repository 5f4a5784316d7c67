/*
 * Registers the rectangle channel and its listener, each with its template base.
 */
#include "events/RectEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(RectEvent, "RectEvent") { type.Base<RectEvent::EventChannel>(); }
OSTRAK_REGISTER(RectEventListener, "RectEventListener") { type.Base<RectEventListener::EventChannelListener>(); }

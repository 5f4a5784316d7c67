/*
 * Registers the float channel, its listener and its dispatcher by name, each on top of its event
 * template base.
 */
#include "events/FloatEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(FloatEvent, "FloatEvent") { type.Base<FloatEvent::EventChannel>(); }
OSTRAK_REGISTER(FloatEventListener, "FloatEventListener") { type.Base<FloatEventListener::EventChannelListener>(); }
OSTRAK_REGISTER(FloatEventDispatcher, "FloatEventDispatcher") {
  type.Base<FloatEventDispatcher::EventChannelDispatcher>();
}

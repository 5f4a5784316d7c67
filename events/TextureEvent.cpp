/*
 * Registers the texture channel and its listener by name, each with its template base.
 */
#include "events/TextureEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(TextureEvent, "TextureEvent") { type.Base<TextureEvent::EventChannel>(); }
OSTRAK_REGISTER(TextureEventListener, "TextureEventListener") {
  type.Base<TextureEventListener::EventChannelListener>();
}

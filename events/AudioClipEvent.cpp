/*
 * Registers the audio clip event types by name, each based on its template instance, where the
 * dispatcher's reflected RaiseEvent and OnTriggerEvent are declared.
 */
#include "events/AudioClipEvent.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(AudioClipEvent, "AudioClipEvent") { type.Base<AudioClipEvent::EventChannel>(); }
OSTRAK_REGISTER(AudioClipEventListener, "AudioClipEventListener") {
  type.Base<AudioClipEventListener::EventChannelListener>();
}
OSTRAK_REGISTER(AudioClipEventDispatcher, "AudioClipEventDispatcher") {
  type.Base<AudioClipEventDispatcher::EventChannelDispatcher>();
}

/*
 * Binds the channel templates to shared audio clip handles: a raise calls OnEventRaised on the
 * registered listeners, and each invokes its AudioClipResponse with the same handle.
 */
#pragma once
// AudioClipEvent carries an audio clip to its AudioClipEventListener components (last registered first);
// AudioClipEventDispatcher raises it from scene bindings.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelDispatcher.h"
#include "events/EventChannelListener.h"

// Declared ahead because the channel names its listener type while the listener's base names the
// channel, so one must come first incomplete.
class AudioClipEventListener;

class AudioClipEvent : public EventChannel<AudioClipEventListener, NotifyOrder::LastRegisteredFirst,
                                           std::shared_ptr<engine::audio::AudioClip>> {
  OSTRAK_OBJECT(AudioClipEvent)
};

class AudioClipResponse : public engine::CallbackList<std::shared_ptr<engine::audio::AudioClip>> {};

class AudioClipEventListener : public EventChannelListener<AudioClipEventListener, AudioClipEvent, AudioClipResponse> {
  OSTRAK_OBJECT(AudioClipEventListener)
};

class AudioClipEventDispatcher
    : public EventChannelDispatcher<AudioClipEvent, std::shared_ptr<engine::audio::AudioClip>> {
  OSTRAK_OBJECT(AudioClipEventDispatcher)
};

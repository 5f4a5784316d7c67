#pragma once
// AudioClipEvent carries an audio clip to its AudioClipEventListener components (last registered first);
// AudioClipEventDispatcher raises it from scene bindings.
// The audio clip travels as the asset it was loaded as; listeners cast it to the type they expect.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelDispatcher.h"
#include "events/EventChannelListener.h"

class AudioClipEventListener;

class AudioClipEvent
    : public EventChannel<AudioClipEventListener, NotifyOrder::LastRegisteredFirst, std::shared_ptr<engine::Asset>> {
  OSTRAK_OBJECT(AudioClipEvent)
};

class AudioClipResponse : public engine::CallbackList<std::shared_ptr<engine::Asset>> {};

class AudioClipEventListener : public EventChannelListener<AudioClipEventListener, AudioClipEvent, AudioClipResponse> {
  OSTRAK_OBJECT(AudioClipEventListener)
};

class AudioClipEventDispatcher : public EventChannelDispatcher<AudioClipEvent, std::shared_ptr<engine::Asset>> {
  OSTRAK_OBJECT(AudioClipEventDispatcher)
};

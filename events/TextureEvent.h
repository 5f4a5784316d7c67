#pragma once
// TextureEvent carries a texture to its TextureEventListener components (last registered first).
// The texture travels as the asset it was loaded as; listeners cast it to the type they expect.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"

class TextureEventListener;

class TextureEvent
    : public EventChannel<TextureEventListener, NotifyOrder::LastRegisteredFirst, std::shared_ptr<engine::Asset>> {
  OSTRAK_OBJECT(TextureEvent)
};

class TextureResponse : public engine::CallbackList<std::shared_ptr<engine::Asset>> {};

class TextureEventListener : public EventChannelListener<TextureEventListener, TextureEvent, TextureResponse> {
  OSTRAK_OBJECT(TextureEventListener)
};

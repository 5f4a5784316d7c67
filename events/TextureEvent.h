/*
 * Binds the channel templates to shared texture handles, which a raise passes through each
 * registered listener to its TextureResponse.
 */
#pragma once
// TextureEvent carries a 2D texture to its TextureEventListener components (last registered first).
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"

// Breaks the cycle between the channel and listener types, which name each other as template
// arguments.
class TextureEventListener;

class TextureEvent
    : public EventChannel<TextureEventListener, NotifyOrder::LastRegisteredFirst, std::shared_ptr<engine::Texture2D>> {
  OSTRAK_OBJECT(TextureEvent)
};

class TextureResponse : public engine::CallbackList<std::shared_ptr<engine::Texture2D>> {};

class TextureEventListener : public EventChannelListener<TextureEventListener, TextureEvent, TextureResponse> {
  OSTRAK_OBJECT(TextureEventListener)
};

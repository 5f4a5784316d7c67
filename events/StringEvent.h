/*
 * Binds the channel and listener templates to std::string. Listeners are notified in registration
 * order here, whereas the float, integer, rectangle, string array and texture channels go in
 * reverse.
 */
#pragma once
// StringEvent carries a text to its StringEventListener components (first registered first).
#include <string>

#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"

class StringEventListener;

class StringEvent : public EventChannel<StringEventListener, NotifyOrder::FirstRegisteredFirst, std::string> {
  OSTRAK_OBJECT(StringEvent)
};

class StringResponse : public engine::CallbackList<std::string> {};

class StringEventListener : public EventChannelListener<StringEventListener, StringEvent, StringResponse> {
  OSTRAK_OBJECT(StringEventListener)
};

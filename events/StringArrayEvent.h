/*
 * Binds the channel and listener templates to a vector of strings. The listener class is declared
 * ahead because the channel takes it as a template argument, while the listener in turn needs the
 * finished channel type.
 */
#pragma once
// StringArrayEvent carries an array of texts to its StringArrayEventListener components (last registered first).
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"

class StringArrayEventListener;

class StringArrayEvent
    : public EventChannel<StringArrayEventListener, NotifyOrder::LastRegisteredFirst, std::vector<std::string>> {
  OSTRAK_OBJECT(StringArrayEvent)
};

class StringArrayResponse : public engine::CallbackList<std::vector<std::string>> {};

class StringArrayEventListener
    : public EventChannelListener<StringArrayEventListener, StringArrayEvent, StringArrayResponse> {
  OSTRAK_OBJECT(StringArrayEventListener)
};

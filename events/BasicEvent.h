#pragma once
// BasicEvent carries no value to its BasicEventListener components (last registered first);
// BasicEventDispatcher raises it from scene bindings.
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelDispatcher.h"
#include "events/EventChannelListener.h"

class BasicEventListener;

class BasicEvent : public EventChannel<BasicEventListener, NotifyOrder::LastRegisteredFirst> {
  OSTRAK_OBJECT(BasicEvent)
};

class BasicEventListener : public EventChannelListener<BasicEventListener, BasicEvent, engine::CallbackList<>> {
  OSTRAK_OBJECT(BasicEventListener)
};

class BasicEventDispatcher : public EventChannelDispatcher<BasicEvent> {
  OSTRAK_OBJECT(BasicEventDispatcher)
};

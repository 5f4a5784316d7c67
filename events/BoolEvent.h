#pragma once
// BoolEvent carries a bool to its BoolEventListener components (last registered first);
// BoolEventDispatcher raises it from scene bindings.
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelDispatcher.h"
#include "events/EventChannelListener.h"

class BoolEventListener;

class BoolEvent : public EventChannel<BoolEventListener, NotifyOrder::LastRegisteredFirst, bool> {
  OSTRAK_OBJECT(BoolEvent)
};

class BoolResponse : public engine::CallbackList<bool> {};

class BoolEventListener : public EventChannelListener<BoolEventListener, BoolEvent, BoolResponse> {
  OSTRAK_OBJECT(BoolEventListener)
};

class BoolEventDispatcher : public EventChannelDispatcher<BoolEvent, bool> {
  OSTRAK_OBJECT(BoolEventDispatcher)
};

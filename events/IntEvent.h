#pragma once
// IntEvent carries a 32-bit integer to its IntEventListener components (last registered first).
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"

class IntEventListener;

class IntEvent : public EventChannel<IntEventListener, NotifyOrder::LastRegisteredFirst, int> {
  OSTRAK_OBJECT(IntEvent)
};

class IntResponse : public engine::CallbackList<int> {};

class IntEventListener : public EventChannelListener<IntEventListener, IntEvent, IntResponse> {
  OSTRAK_OBJECT(IntEventListener)
};

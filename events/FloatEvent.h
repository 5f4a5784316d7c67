#pragma once
// FloatEvent carries a float to its FloatEventListener components (last registered first);
// FloatEventDispatcher raises it from scene bindings.
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelDispatcher.h"
#include "events/EventChannelListener.h"

class FloatEventListener;

class FloatEvent : public EventChannel<FloatEventListener, NotifyOrder::LastRegisteredFirst, float> {
  OSTRAK_OBJECT(FloatEvent)
};

class FloatResponse : public engine::CallbackList<float> {};

class FloatEventListener : public EventChannelListener<FloatEventListener, FloatEvent, FloatResponse> {
  OSTRAK_OBJECT(FloatEventListener)
};

class FloatEventDispatcher : public EventChannelDispatcher<FloatEvent, float> {
  OSTRAK_OBJECT(FloatEventDispatcher)
};

#pragma once
// RectEvent carries a rectangle to its RectEventListener components (last registered first).
#include "engine/core/CallbackList.h"
#include "events/EventChannel.h"
#include "events/EventChannelListener.h"
#include "events/Rect.h"

class RectEventListener;

class RectEvent : public EventChannel<RectEventListener, NotifyOrder::LastRegisteredFirst, Rect> {
  OSTRAK_OBJECT(RectEvent)
};

class RectResponse : public engine::CallbackList<Rect> {};

class RectEventListener : public EventChannelListener<RectEventListener, RectEvent, RectResponse> {
  OSTRAK_OBJECT(RectEventListener)
};

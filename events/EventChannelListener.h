#pragma once
// A listener component: while enabled it is registered with its channel (Event, set in the scene)
// and hands every value raised there to Response, the operations bound in the scene. Self is the
// concrete listener type, Channel the channel it listens to, ResponseList its callback list.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"

template <class Self, class Channel, class ResponseList>
class EventChannelListener : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(EventChannelListener, "EventChannelListener") {
    type.template Base<engine::Component>();
    type.Field("Event", &EventChannelListener::Event);
    type.Field("Response", &EventChannelListener::Response);
  }

  std::shared_ptr<Channel> Event;
  ResponseList Response;

  template <class... Value>
  void OnEventRaised(const Value&... value) {
    Response.Invoke(value...);
  }

  void OnEnable() override {
    if (Event)
      Event->RegisterListener(static_cast<Self*>(this));
    else
      // The channels sit below the service library, so this line goes to the engine's sink directly,
      // tagged as the library's Logger tags it.
      engine::LogSink::Write(
          engine::LogSeverity::Error,
          "[Ostrak]" + GetType().Name() + " on \"" + sceneObject().name() + "\" has no Event to listen to",
          &sceneObject());
  }
  void OnDisable() override {
    if (Event) Event->UnregisterListener(static_cast<Self*>(this));
  }

 protected:
  EventChannelListener() = default;
};

#pragma once
// A dispatcher component raises its channel (RaiseEvent, set in the scene, may be absent) from
// something the scene can bind: a button, a slider, an animation event. OnTriggerEvent is
// reflected so bound calls reach it by name; a dispatcher of asset values takes the asset as the
// call's object argument.
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Asset.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"

template <class Channel, class... Value>
class EventChannelDispatcher : public engine::Component {
  OSTRAK_TEMPLATE_OBJECT(EventChannelDispatcher, "EventChannelDispatcher") {
    type.template Base<engine::Component>();
    type.Field("RaiseEvent", &EventChannelDispatcher::RaiseEvent);
    if constexpr (kCarriesAsset)
      type.Method("OnTriggerEvent", &EventChannelDispatcher::OnTriggerEventWithAsset);
    else
      type.Method("OnTriggerEvent", &EventChannelDispatcher::OnTriggerEvent);
  }

  std::shared_ptr<Channel> RaiseEvent;

  void OnTriggerEvent(Value... value) {
    if (RaiseEvent) RaiseEvent->Raise(value...);
  }

 protected:
  EventChannelDispatcher() = default;

 private:
  static constexpr bool kCarriesAsset = (std::is_convertible_v<Value, std::shared_ptr<engine::Asset>> || ...);

  // A call by name hands over the asset itself; the channel wants the shared handle the asset
  // cache keeps for it. An asset of another type is refused rather than raised as none.
  void OnTriggerEventWithAsset(engine::Object* object) {
    using Carried = typename std::tuple_element_t<0, std::tuple<Value...>>::element_type;
    std::shared_ptr<engine::Asset> asset;
    if (auto* named = dynamic_cast<engine::Asset*>(object); named && !named->AssetPath().empty())
      asset = engine::Assets::Load(named->AssetPath());
    std::shared_ptr<Carried> value = std::dynamic_pointer_cast<Carried>(asset);
    if (asset && !value) {
      // The engine's log: the channels sit beside the service library, not above it.
      engine::LogSink::Write(engine::LogSeverity::Error,
                             GetType().Name() + " on \"" + sceneObject().name() + "\" was given " + asset->AssetPath() +
                                 ", which is no " + Carried::StaticType().Name(),
                             &sceneObject());
      return;
    }
    OnTriggerEvent(std::move(value));
  }
};

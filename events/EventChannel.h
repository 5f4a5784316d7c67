#pragma once
// A channel: a data asset shared between scenes that carries a value from a sender to every
// listener component currently enabled. Listeners register when enabled and unregister when
// disabled, so a channel's list is never saved with the asset.
//
// Notification orders:
// - LastRegisteredFirst walks the list from its end and re-reads its length before every call, so
//   a listener that unregisters itself (or is disabled) while notified disturbs none of those
//   still to come, which all sit below it.
// - FirstRegisteredFirst notifies the listeners registered when the raise began, in order, each
//   one only if it is still registered when its turn comes.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateReflection.h"

enum class NotifyOrder { LastRegisteredFirst, FirstRegisteredFirst };

template <class Listener, NotifyOrder Order, class... Value>
class EventChannel : public engine::Asset {
  OSTRAK_TEMPLATE_OBJECT(EventChannel, "EventChannel") { type.template Base<engine::Asset>(); }

  // Appends the listener unless it is registered already.
  void RegisterListener(Listener* listener) {
    if (listener && !IsRegistered(listener)) eventListeners.push_back(listener);
  }
  void UnregisterListener(Listener* listener) { std::erase(eventListeners, listener); }

  void Raise(const Value&... value) {
    if constexpr (Order == NotifyOrder::LastRegisteredFirst) {
      for (size_t i = eventListeners.size(); i-- > 0;) {
        if (i >= eventListeners.size()) continue;
        if (Listener* listener = eventListeners[i].get()) listener->OnEventRaised(value...);
      }
    } else {
      const std::vector<engine::Ref<Listener>> registered = eventListeners;
      for (const engine::Ref<Listener>& listener : registered)
        if (listener && IsRegistered(listener.get())) listener->OnEventRaised(value...);
    }
  }

  // The enabled listeners, in the order they registered.
  const std::vector<engine::Ref<Listener>>& listeners() const { return eventListeners; }

 protected:
  EventChannel() = default;

 private:
  bool IsRegistered(const Listener* listener) const {
    return std::find(eventListeners.begin(), eventListeners.end(), listener) != eventListeners.end();
  }

  std::vector<engine::Ref<Listener>> eventListeners;
};

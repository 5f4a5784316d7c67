#pragma once
// One notification of a stand-in SDK: subscribers in subscription order, each called on the main
// thread. The SDK raises it from a task of MainThreadQueue, never inside the call that caused it,
// as a phone SDK answers from its own thread a little later.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

using SdkSubscription = std::uint64_t;

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  // 0 for an empty handler, which is not kept.
  SdkSubscription Subscribe(Handler handler) {
    if (!handler) return 0;
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Unsubscribe(SdkSubscription subscription) {
    std::erase_if(handlers_, [subscription](const auto& entry) { return entry.first == subscription; });
  }
  // Calls the handlers subscribed when the raise began that are still subscribed at their turn, so
  // a handler may unsubscribe itself or others.
  void Raise(const Args&... args) {
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers)
      if (IsSubscribed(id)) handler(args...);
  }
  std::size_t subscriberCount() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  bool IsSubscribed(SdkSubscription id) const {
    for (const auto& entry : handlers_)
      if (entry.first == id) return true;
    return false;
  }

  std::vector<std::pair<SdkSubscription, Handler>> handlers_;
  SdkSubscription lastId_ = 0;
};

}  // namespace Platform

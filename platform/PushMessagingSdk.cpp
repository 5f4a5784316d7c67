/*
 * Keeps subscribers, one device token and a dependency status in a single in-memory state, and
 * reaches the game through tasks posted to MainThreadQueue. A token subscription stores its
 * handler and posts a task that looks the handler up again by id, so one removed in the meantime
 * is not called. The first such task that finds a usable handler makes the token, and later ones
 * hand out the same text until Reset. Messages go to whoever is subscribed when the delivery task
 * runs, not when it was posted.
 */
#include "platform/PushMessagingSdk.h"

#include "engine/core/Log.h"
#include "platform/DeviceStorage.h"
#include "platform/MainThreadQueue.h"

namespace Platform {
namespace {

struct PushMessagingState {
  PushDependencyStatus status = PushDependencyStatus::Available;
  std::string token;
  // Both handler maps take their ids from this one counter, so an id stands in at most one of
  // them. Unsubscribe relies on that.
  PushMessagingSdk::Subscription nextSubscription = 1;
  std::map<PushMessagingSdk::Subscription, PushMessagingSdk::TokenHandler> tokenHandlers;
  std::map<PushMessagingSdk::Subscription, PushMessagingSdk::MessageHandler> messageHandlers;
};

PushMessagingState& SharedPushMessagingState() {
  static PushMessagingState state;
  return state;
}

// Tokens of the real service are long opaque texts; two random UUIDs run together look the part.
std::string NewToken() {
  // With the usual 36-character UUID form, 72 characters less 8 hyphens leave a token of 64.
  std::string token = DeviceStorage::RandomUuid() + DeviceStorage::RandomUuid();
  std::erase(token, '-');
  return token;
}

}  // namespace

std::string ToString(PushDependencyStatus status) {
  switch (status) {
    case PushDependencyStatus::Available:
      return "Available";
    case PushDependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case PushDependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case PushDependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case PushDependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case PushDependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case PushDependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case PushDependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, for example one made by a cast.
  return "UnavailableOther";
}

void PushMessagingSdk::CheckAndFixDependenciesAsync(std::function<void(PushDependencyStatus)> answer) {
  if (!answer) return;
  // The status is copied at the call, so a SetDependencyStatus made before the task runs does not
  // change this answer.
  MainThreadQueue::Post([answer = std::move(answer), status = SharedPushMessagingState().status] { answer(status); });
}

PushMessagingSdk::Subscription PushMessagingSdk::SubscribeTokenReceived(TokenHandler handler) {
  const Subscription subscription = SharedPushMessagingState().nextSubscription++;
  SharedPushMessagingState().tokenHandlers[subscription] = std::move(handler);
  MainThreadQueue::Post([subscription] {
    // The subscriber may have gone before its turn came.
    auto found = SharedPushMessagingState().tokenHandlers.find(subscription);
    if (found == SharedPushMessagingState().tokenHandlers.end() || !found->second) return;
    // The token is made here and not in the subscribing call, so IssuedToken stays empty until
    // this task has run.
    if (SharedPushMessagingState().token.empty()) {
      SharedPushMessagingState().token = NewToken();
      engine::LogSink::Write(engine::LogSeverity::Info, "[PushMessagingSdk] token issued");
    }
    // A copy, because the handler may unsubscribe itself, which would destroy the stored function
    // while it is running.
    const TokenHandler deliver = found->second;
    deliver(SharedPushMessagingState().token);
  });
  return subscription;
}

PushMessagingSdk::Subscription PushMessagingSdk::SubscribeMessageReceived(MessageHandler handler) {
  const Subscription subscription = SharedPushMessagingState().nextSubscription++;
  SharedPushMessagingState().messageHandlers[subscription] = std::move(handler);
  return subscription;
}

void PushMessagingSdk::Unsubscribe(Subscription subscription) {
  SharedPushMessagingState().tokenHandlers.erase(subscription);
  SharedPushMessagingState().messageHandlers.erase(subscription);
}

void PushMessagingSdk::SetDependencyStatus(PushDependencyStatus status) { SharedPushMessagingState().status = status; }

const std::string& PushMessagingSdk::IssuedToken() { return SharedPushMessagingState().token; }

void PushMessagingSdk::DeliverMessage(PushMessage message) {
  MainThreadQueue::Post([message = std::move(message)] {
    // Handlers may subscribe or unsubscribe while being told; walk a copy.
    const auto handlers = SharedPushMessagingState().messageHandlers;
    // With handlers 1 and 2, if 1 removes 2 then 2 is skipped, and if 1 adds handler 3 then 3
    // first hears the next message.
    for (const auto& [subscription, handler] : handlers)
      if (handler && SharedPushMessagingState().messageHandlers.contains(subscription)) handler(message);
  });
}

void PushMessagingSdk::Reset() { SharedPushMessagingState() = PushMessagingState{}; }

}  // namespace Platform

/*
 * Plays the push service with one static state: the dependency status, the token and two maps of
 * handlers. Answers are not given inside the call but posted to MainThreadQueue. A queued delivery
 * looks its handlers up when it runs, so an Unsubscribe made in between still counts. The state
 * has no lock of its own, unlike the queue, so these methods rely on being called from one thread.
 */
#include "platform/PushMessagingSdk.h"

#include "engine/core/Log.h"
#include "platform/DeviceStorage.h"
#include "platform/MainThreadQueue.h"

namespace Platform {
namespace {

struct SdkState {
  PushDependencyStatus status = PushDependencyStatus::Available;
  std::string token;
  // One counter serves both maps, so a token and a message subscription never share an id and
  // Unsubscribe can erase from both without knowing the kind. Ids start at 1.
  PushMessagingSdk::Subscription nextSubscription = 1;
  std::map<PushMessagingSdk::Subscription, PushMessagingSdk::TokenHandler> tokenHandlers;
  std::map<PushMessagingSdk::Subscription, PushMessagingSdk::MessageHandler> messageHandlers;
};

SdkState& State() {
  static SdkState state;
  return state;
}

// Tokens of the real service are long opaque texts; two random UUIDs run together look the part.
std::string NewToken() {
  std::string token = DeviceStorage::RandomUuid() + DeviceStorage::RandomUuid();
  // Two UUIDs of 36 characters make 72; without their 2 x 4 hyphens 64 remain.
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
  // The status is copied when the check is requested; a SetDependencyStatus made before the answer
  // runs does not change it.
  MainThreadQueue::Post([answer = std::move(answer), status = State().status] { answer(status); });
}

PushMessagingSdk::Subscription PushMessagingSdk::SubscribeTokenReceived(TokenHandler handler) {
  const Subscription subscription = State().nextSubscription++;
  State().tokenHandlers[subscription] = std::move(handler);
  MainThreadQueue::Post([subscription] {
    // The subscriber may have gone before its turn came.
    auto found = State().tokenHandlers.find(subscription);
    // An empty handler also stops here, before a token would be issued for nobody.
    if (found == State().tokenHandlers.end() || !found->second) return;
    if (State().token.empty()) {
      State().token = NewToken();
      engine::LogSink::Write(engine::LogSeverity::Info, "[PushMessagingSdk] token issued");
    }
    // The handler may unsubscribe itself, which destroys the function stored in the map; the copy
    // keeps the one being run alive.
    const TokenHandler deliver = found->second;
    deliver(State().token);
  });
  return subscription;
}

PushMessagingSdk::Subscription PushMessagingSdk::SubscribeMessageReceived(MessageHandler handler) {
  const Subscription subscription = State().nextSubscription++;
  State().messageHandlers[subscription] = std::move(handler);
  return subscription;
}

void PushMessagingSdk::Unsubscribe(Subscription subscription) {
  State().tokenHandlers.erase(subscription);
  State().messageHandlers.erase(subscription);
}

void PushMessagingSdk::SetDependencyStatus(PushDependencyStatus status) { State().status = status; }

const std::string& PushMessagingSdk::IssuedToken() { return State().token; }

void PushMessagingSdk::DeliverMessage(PushMessage message) {
  MainThreadQueue::Post([message = std::move(message)] {
    // Handlers may subscribe or unsubscribe while being told; walk a copy.
    const auto handlers = State().messageHandlers;
    // The check against the live map honours changes made during the walk: if handler 1
    // unsubscribes handler 2, handler 2 is not called. A handler added during the walk is not in
    // the copy and first hears the next message.
    for (const auto& [subscription, handler] : handlers)
      if (handler && State().messageHandlers.contains(subscription)) handler(message);
  });
}

void PushMessagingSdk::Reset() { State() = SdkState{}; }

}  // namespace Platform

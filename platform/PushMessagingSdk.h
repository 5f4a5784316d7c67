#pragma once
// Stand-in of the push-messaging SDK. The game asks it to check its dependencies, subscribes to
// the token and to incoming messages; the stand-in issues a token to every token subscriber and
// lets tests (or a desktop tool) deliver messages. Every notification reaches the game on the main
// thread (MainThreadQueue), at the start of a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

enum class PushDependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string ToString(PushDependencyStatus status);

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::optional<PushNotification> notification;  // none for a data-only message
  std::map<std::string, std::string> data;
};

class PushMessagingSdk {
 public:
  PushMessagingSdk() = delete;

  using Subscription = std::uint64_t;
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  static void CheckAndFixDependenciesAsync(std::function<void(PushDependencyStatus)> answer);
  // A new token subscriber receives the device's token (issued on first need) at a later frame.
  static Subscription SubscribeTokenReceived(TokenHandler handler);
  static Subscription SubscribeMessageReceived(MessageHandler handler);
  static void Unsubscribe(Subscription subscription);

  // The service's side.
  static void SetDependencyStatus(PushDependencyStatus status);
  // The token issued so far, "" before the first subscriber.
  static const std::string& IssuedToken();
  static void DeliverMessage(PushMessage message);
  // No subscribers, no token, dependencies available.
  static void Reset();
};

}  // namespace Platform

#pragma once
// Registers the device's push token with the maker's backend once the player has come far enough
// (the level progression raises the channel bound to OnInitializePushMessenger), and forwards the
// body of every incoming push message to the game through a string channel.
#include <memory>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "platform/PushMessagingSdk.h"
#include "sdk/SingletonPersistent.h"

class StringEvent;

namespace Ostrak {

class GameInfo;

struct PushRegisterParams {
  OSTRAK_RECORD(PushRegisterParams)

  std::string token;
  std::string platform;  // the push service's three-letter code
  std::string ostrakUid;
  std::string bundleId;
  std::string country;
};

class PushMessagingManager : public SingletonPersistent<PushMessagingManager> {
  OSTRAK_OBJECT(PushMessagingManager)

 public:
  static constexpr const char* PUSH_REGISTER_API = "player/push/registration";
  static constexpr const char* TAG = "[PushMessaging]";

  // Only the first call counts.
  void SetupInfo(std::shared_ptr<const GameInfo> info, const std::string& uid);
  // Only the first call counts: checks the push SDK, subscribes to it and starts the registration,
  // which posts once both the setup and a token are there.
  void OnInitializePushMessenger();
  void OnTokenReceived(const std::string& receivedToken);
  void OnMessageReceived(const Platform::PushMessage& message);

  void OnDestroy() override;

  const std::string& Token() const { return token; }
  bool IsSetUp() const { return isSetUp; }
  bool IsRegistered() const { return isRegistered; }

  // The channel that receives each message's body, set in the scene.
  std::shared_ptr<StringEvent> MessageNotifyEvent;

 private:
  void Subscribe();
  engine::Routine RegistrationRoutine();

  std::shared_ptr<const GameInfo> gameInfo;
  std::string token;
  std::string ostrakuid;
  bool isSetUp = false;
  bool isInitCall = false;
  bool isRegistered = false;
  Platform::PushMessagingSdk::Subscription tokenSubscription = 0;
  Platform::PushMessagingSdk::Subscription messageSubscription = 0;
};

}  // namespace Ostrak

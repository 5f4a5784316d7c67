/*
 * Joins two things that arrive in their own time, the player's identity from SetupInfo and the
 * device token from the push SDK, and posts them to the backend together.
 * OnInitializePushMessenger starts the dependency check, which leads to Subscribe, and beside it
 * RegistrationRoutine, which polls isSetUp and token frame by frame. SetupInfo may therefore come
 * before or after it. Incoming messages take a separate path, from the SDK callback straight to
 * MessageNotifyEvent, and do not wait for the registration.
 */
#include "sdk/PushMessagingManager.h"

#include "engine/core/TypeRegistration.h"
#include "engine/net/WebRequest.h"
#include "events/StringEvent.h"
#include "platform/DeviceFacts.h"
#include "sdk/DeviceInfo.h"
#include "sdk/GameInfo.h"
#include "sdk/Logger.h"
#include "sdk/Utils.h"

namespace Ostrak {

OSTRAK_REGISTER(PushRegisterParams, "Ostrak.PushRegisterParams") {
  type.Field("token", &PushRegisterParams::token);
  type.Field("platform", &PushRegisterParams::platform);
  type.Field("ostrakUid", &PushRegisterParams::ostrakUid);
  type.Field("bundleId", &PushRegisterParams::bundleId);
  type.Field("country", &PushRegisterParams::country);
}

OSTRAK_REGISTER(PushMessagingManager, "Ostrak.PushMessagingManager") {
  type.Base<SingletonPersistent<PushMessagingManager>>();
  type.Field("MessageNotifyEvent", &PushMessagingManager::MessageNotifyEvent);
  type.Method("OnInitializePushMessenger", &PushMessagingManager::OnInitializePushMessenger);
}

void PushMessagingManager::SetupInfo(std::shared_ptr<const GameInfo> info, const std::string& uid) {
  if (isSetUp) return;
  gameInfo = std::move(info);
  ostrakuid = uid;
  isSetUp = true;
}

void PushMessagingManager::OnInitializePushMessenger() {
  if (isInitCall) return;
  isInitCall = true;
  // The check answers later, so its callback tests this reference before touching the manager.
  const engine::Ref<PushMessagingManager> self(this);
  Platform::PushMessagingSdk::CheckAndFixDependenciesAsync([self](Platform::PushDependencyStatus status) {
    if (!self) return;
    if (status == Platform::PushDependencyStatus::Available) {
      self->Subscribe();
    } else {
      Logger::Error("Could not resolve all push messaging dependencies: " + Platform::ToString(status), TAG);
    }
  });
  // Started without waiting for the check: the routine idles until OnTokenReceived has stored a
  // token, so nothing is posted early.
  StartRoutine(RegistrationRoutine());
}

void PushMessagingManager::Subscribe() {
  const engine::Ref<PushMessagingManager> self(this);
  tokenSubscription = Platform::PushMessagingSdk::SubscribeTokenReceived([self](const std::string& receivedToken) {
    if (self) self->OnTokenReceived(receivedToken);
  });
  messageSubscription =
      Platform::PushMessagingSdk::SubscribeMessageReceived([self](const Platform::PushMessage& message) {
        if (self) self->OnMessageReceived(message);
      });
}

void PushMessagingManager::OnDestroy() {
  Platform::PushMessagingSdk::Unsubscribe(tokenSubscription);
  Platform::PushMessagingSdk::Unsubscribe(messageSubscription);
}

void PushMessagingManager::OnTokenReceived(const std::string& receivedToken) { token = receivedToken; }

void PushMessagingManager::OnMessageReceived(const Platform::PushMessage& message) {
  // A push message may carry data without a notification part, and then there is no body to
  // forward.
  if (!message.notification) {
    Logger::Error("the push message has no notification", "[OnMessageReceived]");
    return;
  }
  if (!MessageNotifyEvent) {
    Logger::Error("no MessageNotifyEvent channel to raise", "[OnMessageReceived]");
    return;
  }
  MessageNotifyEvent->Raise(message.notification->body);
}

engine::Routine PushMessagingManager::RegistrationRoutine() {
  while (!isSetUp || token.empty()) co_await engine::NextFrame();
  // SetupInfo accepts a null GameInfo, so the pointer is tested after the wait. Ending here is
  // final for this object, because isInitCall stops a second start.
  if (!gameInfo || gameInfo->pushServiceCode.empty()) {
    Logger::Error("no push service code in GameInfo: the token is not registered", TAG);
    co_return;
  }
  // The values fill the record in the order its fields are declared. They are strings throughout,
  // so a swapped pair would still compile.
  const PushRegisterParams params{token, gameInfo->pushServiceCode, ostrakuid,
                                  Platform::DeviceFacts::PackageIdentifier(), DeviceInfo::Instance().Country()};
  auto request = Utils::GetRequest(gameInfo->APIAddress(PUSH_REGISTER_API), "POST", gameInfo->ostrakToken,
                                   Utils::GetBodyRawFromSerializeClass(params));
  request->SendWebRequest();
  co_await request;
  // A successful transfer is not enough: an answer of 204 leaves isRegistered false.
  isRegistered = request->result() == engine::WebRequestResult::Success && request->responseCode() == 200;
  if (!isRegistered)
    Logger::Info("Push registration answered " + std::to_string(request->responseCode()) + " " + request->error(), TAG);
}

}  // namespace Ostrak

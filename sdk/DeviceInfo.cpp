/*
 * Gathers the device's facts and exchanges them for the player's user id. Init has to come first:
 * it fills the members that RequestingOstrakUID later sends, and loads the id kept from an earlier
 * run. The request routine passes its finished request to TakeIdentityAnswer, which updates
 * ostrakUID and the preference store, and then reports whatever id is held. Log lines read the
 * same ostrakUID through the provider registered below.
 */
#include "sdk/DeviceInfo.h"

#include "engine/core/AsciiCase.h"
#include "engine/net/WebRequest.h"
#include "platform/AdvertisingIdService.h"
#include "platform/DeviceFacts.h"
#include "sdk/BackendMessages.h"
#include "sdk/GameInfo.h"
#include "sdk/IdentityAnswer.h"
#include "sdk/InFlightFlag.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/OstrakSDK.h"
#include "sdk/SaveString.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

// The provider creates the device description on the first line logged, so it must stay free of
// logging itself.
[[maybe_unused]] const bool userIdForLogLines =
    (Logger::SetUserIdProvider([] { return DeviceInfo::Instance().OstrakUID(); }), true);

}  // namespace

void DeviceInfo::Init(std::function<void()> callback) {
  if (isInitialized) return;
  // Set before the lookup finishes, so a second call during the wait returns as well, and its
  // callback is dropped.
  isInitialized = true;
  deviceModel = ::Platform::DeviceFacts::DeviceModel();
  developerDeviceID = ::Platform::DeviceFacts::DeviceUniqueIdentifier();
  Logger::Important("Start Getting Country", TAG);
  country = FetchCountry(TAG);
  Logger::Important("Getting Country: " + country, TAG);
  ostrakUID = OfflineData::GetString(SaveString::OSTRAKUID, "");

  const bool requested = ::Platform::AdvertisingIdService::RequestAdvertisingIdentifierAsync(
      [this, callback](const std::string& id, bool trackingEnabled, const std::string& errorMessage) {
        advertisingID = id;
        // The flag is the inverse of the platform's answer: tracking enabled gives 0, disabled
        // gives 1.
        limitedAdTrackingInteger = trackingEnabled ? 0 : 1;
        if (!errorMessage.empty()) Logger::Error("advertisingID error: " + errorMessage, TAG);
        if (callback) callback();
      });
  osVersion = ::Platform::DeviceFacts::OperatingSystem();
  platform = PLATFORM;
  // A refused lookup counts as limited tracking, so RequestingOstrakUID later replaces this
  // placeholder with an empty id before sending.
  if (!requested) {
    limitedAdTrackingInteger = 1;
    advertisingID = UNKNOWN_ADVERTISING_ID;
    if (callback) callback();
  }
}

std::string DeviceInfo::Country() {
  if (country.empty()) country = FetchCountry("[DeviceInfo-country]");
  return country;
}

// An exception becomes an empty text, which is also the mark for "unknown" that makes Country()
// try again. A code such as "us" is kept as "US".
std::string DeviceInfo::FetchCountry(const char* errorTag) {
  try {
    return engine::AsciiUpper(OstrakSDK::GetCountryCode());
  } catch (const std::exception& error) {
    Logger::Error(error.what(), errorTag);
    return "";
  }
}

engine::Routine DeviceInfo::RequestingOstrakUID(std::shared_ptr<const GameInfo> gameInfo,
                                                std::function<void(const std::string&)> callback) {
  if (isRequestingOstrakUID) co_return;
  // Created only after the check above, so a refused call leaves the flag of the running request
  // alone.
  const InFlightFlag inFlight(isRequestingOstrakUID);
  if (gameInfo) {
    // A user who limited ad tracking is identified without the advertising id.
    if (limitedAdTrackingInteger != 0) advertisingID = "";
    // The values are matched by position, so their order must follow AuthenInfo. The current
    // ostrakUID goes along, empty for a player without one.
    const AuthenInfo info{advertisingID, developerDeviceID, ::Platform::DeviceFacts::PackageIdentifier(),
                          platform,      country,           deviceModel,
                          osVersion,     ostrakUID,         ""};
    auto request = Utils::GetRequest(gameInfo->APIAddress(gameInfo->playerAuthAPI), "POST", gameInfo->ostrakToken,
                                     Utils::GetBodyRawFromSerializeClass(info));
    request->SendWebRequest();
    co_await request;
    TakeIdentityAnswer(*request);
  } else {
    Logger::Error("no GameInfo to find the identity endpoint", TAG);
  }
  // Reached after failures and without a GameInfo too, so the callback may receive an id from an
  // earlier run.
  if (callback) callback(ostrakUID);
}

// A transport error or a status other than 200 leaves the known id untouched. An answer that
// arrives but holds no usable id clears it in memory only; the stored copy remains and is read by
// Init in the next run.
void DeviceInfo::TakeIdentityAnswer(const engine::WebRequest& request) {
  const std::string code = std::to_string(request.responseCode());
  if (request.result() != engine::WebRequestResult::Success) {
    Logger::Error(code + " - Authen Error with message: " + request.error());
    return;
  }
  if (request.responseCode() != 200) return;
  const std::string body = request.downloadHandler() ? request.downloadHandler()->text() : std::string();
  Logger::Error(code + "Authen response - Message: " + body);
  const IdentityAnswer answer = IdentityAnswer::Parse(body);
  switch (answer.kind) {
    case IdentityAnswer::Kind::Id:
      // Stored before it is taken into memory: if storing throws, the id is cleared rather than
      // used for this run alone.
      try {
        OfflineData::SetString(SaveString::OSTRAKUID, answer.id);
        ostrakUID = answer.id;
      } catch (const std::exception& error) {
        ostrakUID = "";
        Logger::Error(error.what());
      }
      break;
    case IdentityAnswer::Kind::WrongShape:
      ostrakUID = "";
      break;
    case IdentityAnswer::Kind::Unreadable:
      ostrakUID = "";
      Logger::Error(answer.error);
      break;
  }
}

}  // namespace Ostrak

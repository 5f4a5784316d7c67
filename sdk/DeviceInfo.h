#pragma once
// The description of the device (model, operating system, country, advertising id) and the
// player's user id issued by the maker's backend, obtained once and kept in the preference store.
// Every log line carries that id once it is known.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/Singleton.h"

namespace engine {
class WebRequest;
}

namespace Ostrak {

class GameInfo;

class DeviceInfo : public Singleton<DeviceInfo> {
 public:
  static constexpr const char* TAG = "[DeviceInfo]";
  static constexpr const char* PLATFORM = "Android";
  static constexpr const char* UNKNOWN_ADVERTISING_ID = "UNKNOWN";

  DeviceInfo() = default;

  // Fills the description; callback runs once the advertising id is known (at a later frame, or
  // at once when the platform refuses to look it up). A second call does nothing.
  void Init(std::function<void()> callback);

  // Frame routine: asks the backend for the user id and calls back with the id known afterwards
  // ("" when none). Ends at once, without calling back, while another request is in flight.
  engine::Routine RequestingOstrakUID(std::shared_ptr<const GameInfo> gameInfo,
                                      std::function<void(const std::string&)> callback = {});

  const std::string& Platform() const { return platform; }
  const std::string& AdvertisingID() const { return advertisingID; }
  const std::string& DeveloperDeviceID() const { return developerDeviceID; }
  std::int32_t LimitedAdTrackingInteger() const { return limitedAdTrackingInteger; }
  // Asked again of the platform while still unknown.
  std::string Country();
  const std::string& DeviceModel() const { return deviceModel; }
  const std::string& OsVersion() const { return osVersion; }
  const std::string& OstrakUID() const { return ostrakUID; }
  bool IsInitialized() const { return isInitialized; }
  bool IsRequestingOstrakUID() const { return isRequestingOstrakUID; }

  // A device never initialised (tests start each run from here).
  void ResetForTests() { *this = DeviceInfo(); }

 private:
  std::string FetchCountry(const char* errorTag);
  void TakeIdentityAnswer(const engine::WebRequest& request);

  std::string platform;
  std::string advertisingID;
  std::string developerDeviceID;
  std::int32_t limitedAdTrackingInteger = 0;
  std::string country;
  std::string deviceModel;
  std::string osVersion;
  std::string ostrakUID;
  bool isInitialized = false;
  bool isRequestingOstrakUID = false;
};

}  // namespace Ostrak

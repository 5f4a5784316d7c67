#pragma once
// Stand-in of the phone's advertising-id service. The device has one advertising id (a UUID kept
// in the device folder) and a "limit ad tracking" setting that the user switches; while it is on,
// the service answers the all-zero id with tracking disabled, as current phones do. Tests can also
// take the service away (requests are refused) or make its answers carry an error text.
#include <functional>
#include <string>

namespace Platform {

class AdvertisingIdService {
 public:
  AdvertisingIdService() = delete;

  static constexpr const char* LIMITED_ID = "00000000-0000-0000-0000-000000000000";

  using Answer =
      std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMessage)>;

  // False when the device offers no advertising-id service: the answer never comes. Otherwise the
  // answer arrives on the main thread (MainThreadQueue) at the start of a later frame.
  static bool RequestAdvertisingIdentifierAsync(Answer answer);

  // The user's setting, kept on the device.
  static bool LimitAdTracking();
  static void SetLimitAdTracking(bool limit);

  // Scripting for tests and odd devices; both go back to normal with Reset.
  static void SetServiceAvailable(bool available);
  static void SetAnswerError(std::string errorMessage);
  static void Reset();
};

}  // namespace Platform

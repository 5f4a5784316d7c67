#pragma once
// The bridge of the service library to the maker's native library and to the few platform calls
// the game needs: connectivity, the device's country, whether another application is installed,
// and short toast messages. On the desktop the native side is Platform::NativeLibrary.
#include <memory>
#include <string>

namespace Platform {
class Toast;
}

namespace Ostrak {

class OstrakSDK {
 public:
  OstrakSDK() = delete;

  static constexpr const char* VERSION = "0.1.4";

  // Reachability is anything but "not reachable".
  static bool IsInternetConnected();
  // The native library's country code; its errors reach the caller.
  static std::string GetCountryCode();
  // Whether the platform has a launch intent for bundleID; never throws, errors count as not
  // installed.
  static bool IsAppInstalled(const std::string& bundleID);
  // Shows message in a short toast on the platform's interface thread; the toast object is made
  // once and its text replaced on later calls.
  static void ShowToast(const std::string& message);
  static void ShowReview() {}
  static std::string GetVersion() { return VERSION; }
  static bool IsOtherAudioSourcesPlaying() { return false; }

  // The toast the bridge keeps, none before the first ShowToast (tests).
  static const Platform::Toast* CurrentToast();
  static void ResetForTests();
};

}  // namespace Ostrak

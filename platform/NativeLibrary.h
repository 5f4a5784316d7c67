#pragma once
// Desktop stand-in of the maker's native Android library and the few platform calls the bridge
// makes: the country, which other applications are installed, and short toast messages. What a
// phone would know comes from the data asset Data/DesktopPlatform.json (a setting), the country
// from the user's locale when the setting leaves it empty.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace Platform {

class DesktopPlatformSettings final : public engine::Asset {
  OSTRAK_OBJECT(DesktopPlatformSettings)

 public:
  static constexpr const char* ASSET_PATH = "Data/DesktopPlatform.json";
  // Upper-case country code the native library answers; empty: the locale's territory.
  std::string countryCode;
  // Package identifiers of the applications "installed" beside the game.
  std::vector<std::string> installedApplications;
  // How long a short toast stays on screen, in seconds.
  float toastSeconds = 2;
};

class NativeLibrary {
 public:
  NativeLibrary() = delete;

  // The native "GetCountryCode"; throws std::runtime_error when neither the setting nor the
  // locale names a country, as the phone call fails on a device without one.
  static std::string GetCountryCode();
  // The package manager's launch intent exists for bundleId.
  static bool HasLaunchIntent(const std::string& bundleId);
  // Replaces the settings (tests); none reloads them from the asset.
  static void UseSettings(std::shared_ptr<DesktopPlatformSettings> settings);
  static const DesktopPlatformSettings& Settings();
};

// The platform toast: one on-screen message near the bottom of the screen that hides itself after
// a short time. Made once and reused, as the bridge keeps its toast object.
class Toast {
 public:
  static std::unique_ptr<Toast> MakeText(const std::string& message);
  void SetText(const std::string& message) { message_ = message; }
  const std::string& text() const { return message_; }
  // Shows the current text; it disappears after the settings' toastSeconds.
  void Show();
  // How many times Show ran (tests).
  int timesShown() const { return timesShown_; }

 private:
  explicit Toast(std::string message) : message_(std::move(message)) {}
  std::string message_;
  int timesShown_ = 0;
  engine::Ref<engine::SceneObject> shown_;
};

}  // namespace Platform

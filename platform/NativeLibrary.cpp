/*
 * Answers the game's questions to the phone platform from a settings asset, and draws toasts as
 * scene objects. The settings are loaded on first use and shared by the country,
 * installed-application and toast code, unless UseSettings has put others in place. Toast::Show
 * logs the message first and then, if a world exists, builds the toast from a template and
 * schedules its removal.
 */
#include "platform/NativeLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/text/TextContent.h"
#include "platform/DeviceFacts.h"

OSTRAK_REGISTER(Platform::DesktopPlatformSettings, "Platform.DesktopPlatformSettings") {
  type.Base<engine::Asset>();
  type.Field("countryCode", &Platform::DesktopPlatformSettings::countryCode);
  type.Field("installedApplications", &Platform::DesktopPlatformSettings::installedApplications);
  type.Field("toastSeconds", &Platform::DesktopPlatformSettings::toastSeconds);
}

namespace Platform {
namespace {

constexpr const char* kToastTemplate = "Resources/Platform/Toast.json";

std::shared_ptr<DesktopPlatformSettings>& CurrentSettings() {
  static std::shared_ptr<DesktopPlatformSettings> settings;
  return settings;
}

}  // namespace

void NativeLibrary::UseSettings(std::shared_ptr<DesktopPlatformSettings> settings) {
  // Null is a valid argument: the next Settings() call then loads the asset again.
  CurrentSettings() = std::move(settings);
}

const DesktopPlatformSettings& NativeLibrary::Settings() {
  // Held by reference so that the loaded or default object is stored for later calls. What
  // Settings() returns may dangle once UseSettings swaps the object, so callers should not keep
  // it.
  auto& settings = CurrentSettings();
  if (!settings) {
    settings = engine::Assets::Load<DesktopPlatformSettings>(DesktopPlatformSettings::ASSET_PATH);
    // Without the asset the desktop behaves like a phone with nothing else installed.
    if (!settings) settings = std::make_shared<DesktopPlatformSettings>();
  }
  return *settings;
}

std::string NativeLibrary::GetCountryCode() {
  const std::string& configured = Settings().countryCode;
  // A configured country wins; the locale is consulted only without one, and that lookup throws
  // when the locale names no territory.
  return configured.empty() ? DeviceFacts::CountryCode() : configured;
}

bool NativeLibrary::HasLaunchIntent(const std::string& bundleId) {
  // An empty id is never installed, even if the settings list holds an empty entry.
  if (bundleId.empty()) return false;
  const auto& installed = Settings().installedApplications;
  return std::find(installed.begin(), installed.end(), bundleId) != installed.end();
}

std::unique_ptr<Toast> Toast::MakeText(const std::string& message) {
  return std::unique_ptr<Toast>(new Toast(message));
}

void Toast::Show() {
  // Counting and logging come before the early returns, so a toast that cannot be drawn is still
  // recorded.
  ++timesShown_;
  engine::LogSink::Write(engine::LogSeverity::Info, "[Toast] " + message_);
  if (!engine::World::Exists()) return;
  // Showing the same toast again removes its previous object at once, so the two do not overlap.
  // This happens before the template is loaded, so a failed load leaves neither on screen.
  if (shown_) engine::DestroyImmediate(shown_.get());
  auto loaded = engine::Assets::TryLoad(kToastTemplate);
  // Layout is null both when loading failed and when the asset is of another type; the warning
  // below tells the two apart.
  auto layout = loaded ? std::dynamic_pointer_cast<engine::Template>(*loaded) : nullptr;
  if (!layout) {
    engine::LogSink::Write(engine::LogSeverity::Warning,
                           "[Toast] not drawn: " + (loaded ? std::string("not a template") : loaded.error()));
    return;
  }
  engine::World& world = engine::World::Current();
  engine::SceneObject* toast = engine::Instantiate(*layout);
  // A toast belongs to no level: it must outlive a level switch while it shows.
  world.DontDestroyOnLoad(*toast);
  if (auto* text = toast->GetComponentInChildren<engine::TextContent>(true)) text->SetText(message_);
  // Removal is delayed by the configured number of seconds, so the object is still there to be
  // remembered for the next Show.
  engine::Destroy(toast, NativeLibrary::Settings().toastSeconds);
  shown_ = toast;
}

}  // namespace Platform

#pragma once
// The desktop's answers to what a phone platform says about itself: the device model, the
// operating system, a stable unique device id, the application's package identifier and the
// country of the user's locale.
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class DeviceFacts {
 public:
  DeviceFacts() = delete;

  // The identifier the store knows the game by; the backend files players and events under it.
  static constexpr const char* PACKAGE_IDENTIFIER = "com.ostrak.puzzles";
  static constexpr const char* PRODUCT_NAME_FILE = "/sys/devices/virtual/dmi/id/product_name";
  static constexpr const char* FALLBACK_MODEL = "Desktop";

  // The machine's product name (firmware tables), or "Desktop" when it names none.
  static std::string DeviceModel();
  // The first line of productNameFile without surrounding blanks, or "Desktop".
  static std::string ModelFromFile(const std::filesystem::path& productNameFile);

  // Kernel name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64".
  static std::string OperatingSystem();

  // 32 lower-case hex digits, made once per device (data folder) and kept there.
  static std::string DeviceUniqueIdentifier();

  static std::string PackageIdentifier() { return PACKAGE_IDENTIFIER; }

  // The territory of the user's locale, from the first of LC_ALL, LC_MESSAGES and LANG that is
  // set ("DE" for "de_DE.UTF-8"). Throws std::runtime_error when that locale names no territory,
  // as the phone's native call fails on a device without a country.
  static std::string CountryCode();
  // The territory part of one locale name ("pt_BR.UTF-8" -> "BR"); "" when it has none.
  static std::string CountryFromLocale(std::string_view locale);
};

}  // namespace Platform

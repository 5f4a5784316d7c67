#pragma once
// The names of the preference keys the game reads and writes through OfflineData.
namespace Ostrak {

class SaveString {
 public:
  SaveString() = delete;

  static constexpr const char* CFGID = "CFGID";          // id of the remote configuration in force
  static constexpr const char* OSTRAKUID = "OSTRAKUID";  // the device's server-issued user id
  static constexpr const char* CONFIG_URL = "ConfigURL";
  static constexpr const char* BUILD_NUMBER = "BUILD_NUMBER";  // build number of the last run
  static constexpr const char* AUDIO_SETTING = "AUDIO_SETTING";
  static constexpr const char* LANGUAGE = "LANGUAGE";      // language code
  static constexpr const char* PLAY_APART = "play_apart";  // bool, a once-only marker
};

}  // namespace Ostrak

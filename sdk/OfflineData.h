#pragma once
// Typed access to the persistent preference store. Booleans live on the integer slot (1 or 0; only
// 1 reads as true). Getters answer the default for an empty key; setters refuse one with an error
// line and store nothing. Failures of the store itself reach the caller as PreferenceStoreError.
#include <cstddef>
#include <string>
#include <string_view>

namespace Ostrak {

class OfflineData {
 public:
  OfflineData() = delete;

  // Far above any id, address or saved answer (answers are capped at the download limit).
  static constexpr std::size_t MAX_STRING_BYTES = 4u << 20;

  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value = false);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // A value longer than MAX_STRING_BYTES is refused with an error line; the stored one stays.
  static void SetString(std::string_view key, std::string_view value = "");
  static bool ContainsKey(std::string_view key);
  static void ClearKey(std::string_view key);
};

}  // namespace Ostrak

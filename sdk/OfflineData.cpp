#include "sdk/OfflineData.h"

#include "sdk/Logger.h"
#include "sdk/PreferenceStore.h"

namespace Ostrak {
namespace {

// True when the key may be stored; otherwise logs the refusal in the name of the setter.
bool AcceptKey(std::string_view key, std::string_view setter) {
  if (!key.empty()) return true;
  Logger::Error("OstrakOfflineData - " + std::string(setter) + ": Key can't null", Logger::TAG);
  return false;
}

}  // namespace

bool OfflineData::GetBool(std::string_view key, bool defaultValue) {
  if (key.empty()) return defaultValue;
  // The default travels as 1 or 0, so one comparison serves stored and missing values. A key that
  // SetInt wrote as 2 reads as false even when the default is true.
  return PreferenceStore::Shared().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void OfflineData::SetBool(std::string_view key, bool value) {
  // Shares the integer slot with SetInt: the later write wins, and GetInt reads true back as 1.
  if (AcceptKey(key, "SetBool")) PreferenceStore::Shared().SetInt(key, value ? 1 : 0);
}

int OfflineData::GetInt(std::string_view key, int defaultValue) {
  // Returning before Shared() means an empty key neither opens the store nor throws.
  if (key.empty()) return defaultValue;
  return PreferenceStore::Shared().GetInt(key, defaultValue);
}

void OfflineData::SetInt(std::string_view key, int value) {
  if (AcceptKey(key, "SetInt")) PreferenceStore::Shared().SetInt(key, value);
}

float OfflineData::GetFloat(std::string_view key, float defaultValue) {
  if (key.empty()) return defaultValue;
  return PreferenceStore::Shared().GetFloat(key, defaultValue);
}

void OfflineData::SetFloat(std::string_view key, float value) {
  if (AcceptKey(key, "SetFloat")) PreferenceStore::Shared().SetFloat(key, value);
}

std::string OfflineData::GetString(std::string_view key, std::string_view defaultValue) {
  if (key.empty()) return std::string(defaultValue);
  return PreferenceStore::Shared().GetString(key, defaultValue);
}

void OfflineData::SetString(std::string_view key, std::string_view value) {
  if (!AcceptKey(key, "SetString")) return;
  if (value.size() > MAX_STRING_BYTES) {
    Logger::Error("OstrakOfflineData - SetString: the value of " + std::string(key) + " has " +
                      std::to_string(value.size()) + " bytes, more than " + std::to_string(MAX_STRING_BYTES),
                  Logger::TAG);
    return;
  }
  PreferenceStore::Shared().SetString(key, value);
}

// An empty key is looked up like any other; the setters above never write one.
bool OfflineData::ContainsKey(std::string_view key) { return PreferenceStore::Shared().HasKey(key); }

void OfflineData::ClearKey(std::string_view key) { PreferenceStore::Shared().DeleteKey(key); }

}  // namespace Ostrak

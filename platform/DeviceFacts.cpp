/*
 * Gathers facts about the machine from the firmware's product name, the kernel, the environment
 * and device storage. Model and operating system fall back to fixed texts when the source cannot
 * be read, whereas CountryCode throws. Only the device id is written back, so that later calls
 * return the same one.
 */
#include "platform/DeviceFacts.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/DeviceStorage.h"

namespace Platform {
namespace {

constexpr std::string_view DEVICE_ID_FILE = "device-id";
constexpr size_t DEVICE_ID_LENGTH = 32;

std::string Trim(std::string_view text) {
  const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

// Upper-case hex digits are refused too, so an id rewritten in capitals counts as malformed and is
// replaced.
bool IsDeviceId(std::string_view text) {
  return text.size() == DEVICE_ID_LENGTH &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewDeviceId() {
  std::string id = DeviceStorage::RandomUuid();
  // Removing the four dashes from a 36-character UUID leaves the 32 characters that IsDeviceId
  // requires.
  std::erase(id, '-');
  return id;
}

}  // namespace

std::string DeviceFacts::DeviceModel() { return ModelFromFile(PRODUCT_NAME_FILE); }

std::string DeviceFacts::ModelFromFile(const std::filesystem::path& productNameFile) {
  std::ifstream in(productNameFile);
  std::string line;
  // A file that is missing, unreadable or empty ends here; one whose first line is blank is caught
  // after trimming.
  if (!in || !std::getline(in, line)) return FALLBACK_MODEL;
  std::string model = Trim(line);
  return model.empty() ? FALLBACK_MODEL : model;
}

std::string DeviceFacts::OperatingSystem() {
  utsname names{};
  if (::uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

std::string DeviceFacts::DeviceUniqueIdentifier() {
  // A file that does not hold a well-formed id (edited, cut short) is replaced: the id must stay
  // usable as a key, and a new device is the honest reading of a lost one.
  if (auto stored = DeviceStorage::Read(DEVICE_ID_FILE); stored && IsDeviceId(Trim(*stored))) return Trim(*stored);
  const std::string id = NewDeviceId();
  try {
    // If the write fails the new id is still returned, but the next call finds nothing valid
    // stored and makes a different one.
    DeviceStorage::Write(DEVICE_ID_FILE, id);
  } catch (const std::exception& error) {
    engine::LogSink::Write(engine::LogSeverity::Error,
                           std::string("[DeviceFacts] device id not kept: ") + error.what());
  }
  return id;
}

std::string DeviceFacts::CountryCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset and the search moves on.
    if (!value || !*value) continue;
    std::string country = CountryFromLocale(value);
    // The first variable with a value decides alone: with LC_ALL=C and LANG=de_DE.UTF-8 the loop
    // stops at "C" and the call throws, without trying LANG.
    if (country.empty()) break;
    return country;
  }
  throw std::runtime_error("the locale names no country");
}

std::string DeviceFacts::CountryFromLocale(std::string_view locale) {
  const size_t separator = locale.find('_');
  if (separator == std::string_view::npos) return "";
  std::string_view territory = locale.substr(separator + 1);
  // Cuts off encoding and modifier: "de_DE.UTF-8" leaves "DE.UTF-8" after the underscore, then
  // "DE". With neither present, find_first_of gives npos and the whole rest is kept.
  territory = territory.substr(0, territory.find_first_of(".@"));
  // Exactly two letters pass, so the numeric region in "es_419" yields an empty string; the
  // letters' case is left as found.
  const bool letters = territory.size() == 2 && std::all_of(territory.begin(), territory.end(),
                                                            [](unsigned char c) { return std::isalpha(c) != 0; });
  return letters ? std::string(territory) : "";
}

}  // namespace Platform

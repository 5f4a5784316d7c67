/*
 * Reduces a locale name to a SystemLanguage: DeviceSystemLanguage picks the environment variable,
 * SystemLanguageFromLocale splits off the language, and ChineseVariant inspects what follows it
 * for Chinese.
 */
#include "text/SystemLanguage.h"

#include <cstdlib>
#include <string>

#include "engine/core/AsciiCase.h"

namespace {

// Simplified script for the mainland and Singapore, traditional for Taiwan, Hong Kong and Macau;
// an explicit script ("zh_Hant") wins over the territory.
SystemLanguage ChineseVariant(std::string_view rest) {
  const std::string lower = engine::AsciiLower(rest);
  if (lower.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
  if (lower.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
  // A prefix test is enough because the codeset comes after the territory: "_TW.UTF-8" is lowered
  // to "_tw.utf-8" and matches "_tw".
  for (const char* territory : {"_tw", "_hk", "_mo"})
    if (lower.starts_with(territory)) return SystemLanguage::ChineseTraditional;
  for (const char* territory : {"_cn", "_sg"})
    if (lower.starts_with(territory)) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_-.@");
  const std::string language = engine::AsciiLower(locale.substr(0, end));
  const std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
  if (language == "en") return SystemLanguage::English;
  if (language == "zh") {
    std::string territory(rest);
    // Lets "zh-TW" match the same "_tw" prefix as "zh_TW".
    if (!territory.empty() && territory[0] == '-') territory[0] = '_';
    return ChineseVariant(territory);
  }
  if (language == "de") return SystemLanguage::German;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language == "es") return SystemLanguage::Spanish;
  if (language == "vi") return SystemLanguage::Vietnamese;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first filled one decides even if its language is
    // Unknown, so LC_ALL=C hides LANG=de_DE.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

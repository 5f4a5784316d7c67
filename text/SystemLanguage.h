#pragma once
// The language the device is set to, as a phone reports it. On the desktop it is read from the
// user's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, as POSIX programs choose
// their message language.
#include <string_view>

enum class SystemLanguage {
  Unknown,
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  German,
  Japanese,
  Korean,
  Portuguese,
  Spanish,
  Vietnamese,
};

// The language of one locale name ("ja_JP.UTF-8", "zh_TW", "pt"); Unknown for "C", "POSIX", an
// empty name and languages the game has no use for.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
SystemLanguage DeviceSystemLanguage();

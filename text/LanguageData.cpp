/*
 * Finds a language's entry by a linear, case-sensitive search of infos; both lookups share it and
 * differ only in how they report a miss.
 */
#include "text/LanguageData.h"

#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(LanguageData, "LanguageData") {
  type.Base<engine::Asset>();
  type.Field("infos", &LanguageData::infos);
}

LanguageNotSupportedError::LanguageNotSupportedError(std::string_view language)
    : std::runtime_error("Language " + std::string(language) + " has not supported yet") {}

LanguageInfo& LanguageData::GetLanguageInfo(std::string_view language) {
  if (LanguageInfo* info = FindLanguageInfo(language)) return *info;
  throw LanguageNotSupportedError(language);
}

// The pointer leads into infos itself, so it stays valid only while that vector is not resized.
LanguageInfo* LanguageData::FindLanguageInfo(std::string_view language) {
  for (LanguageInfo& info : infos)
    if (info.Name == language) return &info;
  return nullptr;
}

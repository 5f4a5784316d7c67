#pragma once
// The data asset listing every language the game offers, in the order of the language list.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "text/LanguageInfo.h"

// Asked for a language the data has no entry for.
class LanguageNotSupportedError : public std::runtime_error {
 public:
  explicit LanguageNotSupportedError(std::string_view language);
};

class LanguageData final : public engine::Asset {
  OSTRAK_OBJECT(LanguageData)

 public:
  std::vector<LanguageInfo> infos;

  // The first entry named by the code; throws LanguageNotSupportedError when there is none.
  LanguageInfo& GetLanguageInfo(std::string_view language);
  // The same lookup answering none instead of failing.
  LanguageInfo* FindLanguageInfo(std::string_view language);
};

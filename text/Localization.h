#pragma once
// The game's texts in the current language. The language is the player's stored choice, else the
// device's; loading one reads its text table from "Localizations/<code>.txt" of the packaged
// folder and, for Japanese, Chinese and Korean, takes the font and its materials out of the
// language's resource bundle, with the English font as the fallback for Latin characters. The
// table is shared: GetTextWithID answers from it wherever it is called.
//
// Loading spreads over frames. A newer LoadLanguage supersedes one still loading; the older one's
// callback is then not called.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "sdk/SingletonComponent.h"
#include "text/LanguageData.h"
#include "text/SystemLanguage.h"

class ResourceBundle;

class Localization : public Ostrak::SingletonComponent<Localization> {
  OSTRAK_OBJECT(Localization)

 public:
  static constexpr const char* TAG = "[Localization]";

  std::shared_ptr<LanguageData> languageData;

  // The text stored for the identifier, or the identifier itself when the table has none.
  static std::string GetTextWithID(std::string_view id);
  const std::string& CurrentLanguage() const { return curLanguage; }
  // None until a language has been chosen.
  LanguageInfo* CurrentLanguageInfo() const { return curLanguageInfo; }

  // Chooses the stored language, else the device's, and loads it.
  void Initialize();
  // The code of the device's language: "ZH", "DE", "JA", "PT", "ES", "VI", else "EN".
  static std::string GetSystemLanguage();
  static std::string LanguageCodeFor(SystemLanguage language);
  // Loads the language unless it is the current one and forceLoad is false (then callbackDone is
  // called at once). Stores the choice first; throws LanguageNotSupportedError for a code the
  // language data has no entry for.
  void LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone = {});
  // Japanese, Chinese and Korean need glyphs the base font lacks and take a bundle font.
  static bool UsesBundleFont(std::string_view language);
  // A language is being loaded: its table (and font) has not arrived yet.
  bool IsLoading() const { return loading && !loading->finished(); }

 private:
  void ReleaseBundleFont();
  engine::Routine LoadingRoutine(std::string language, LanguageInfo* info, std::function<void()> callbackDone);
  engine::Routine LoadBundleFont(LanguageInfo* info);
  engine::Routine LoadTextTable(std::string language);

  static inline std::map<std::string, std::string, std::less<>> contents;
  std::string curLanguage;
  LanguageInfo* curLanguageInfo = nullptr;
  std::shared_ptr<ResourceBundle> fontBundle;
  engine::RoutineHandle loading;
};

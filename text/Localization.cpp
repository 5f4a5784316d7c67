/*
 * Picks the language at start, switches languages and answers text lookups from the table of the
 * current one. LoadLanguage stores the choice and starts a single routine that reads the font
 * bundle, where the language needs one, then the text table, and finally calls back. Reads that
 * fail are logged and end only their own step, so the callback still comes. The font and materials
 * go into the LanguageInfo entry inside languageData, which must therefore stay in place while a
 * language is loaded.
 */
#include "text/Localization.h"

#include <span>

#include "engine/app/Application.h"
#include "engine/core/AsciiCase.h"
#include "engine/core/TypeRegistration.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/ResourceBundle.h"
#include "sdk/SaveString.h"
#include "text/TextTable.h"

OSTRAK_REGISTER(Localization, "Localization") {
  type.Base<Ostrak::SingletonComponent<Localization>>();
  type.Field("languageData", &Localization::languageData);
}

namespace {

// Sends a read of the packaged folder; the file:// request answers with what the file holds.
std::shared_ptr<engine::WebRequest> ReadPackaged(const std::string& path) {
  auto request = engine::WebRequest::Get(engine::FileUrlFromPath(engine::Application::streamingAssetsPath() / path));
  request->SendWebRequest();
  return request;
}

// The view points into the request's own buffer, so the request must be kept alive while the bytes
// are in use. A failed request gives an empty view, just like an empty file.
std::string_view ReceivedBytes(const engine::WebRequest& request) {
  if (request.result() != engine::WebRequestResult::Success || !request.downloadHandler()) return {};
  const std::span<const uint8_t> data = request.downloadHandler()->data();
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

std::string Localization::GetTextWithID(std::string_view id) {
  if (auto it = contents.find(id); it != contents.end()) return it->second;
  // An unknown identifier is shown as itself, which also happens while no table has been loaded
  // yet.
  return std::string(id);
}

void Localization::Initialize() {
  std::string language = Ostrak::OfflineData::ContainsKey(Ostrak::SaveString::LANGUAGE)
                             ? Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE)
                             : GetSystemLanguage();
  // A stored choice the game no longer offers would fail every start; the device's language
  // still works.
  if (languageData && !languageData->FindLanguageInfo(language)) {
    Ostrak::Logger::Error(LanguageNotSupportedError(language).what(), TAG);
    language = GetSystemLanguage();
  }
  // Forced, because LoadLanguage would otherwise return early if curLanguage already equals the
  // choice, without reading anything.
  LoadLanguage(language, true);
}

std::string Localization::GetSystemLanguage() { return LanguageCodeFor(DeviceSystemLanguage()); }

std::string Localization::LanguageCodeFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return "ZH";
    case SystemLanguage::German:
      return "DE";
    case SystemLanguage::Japanese:
      return "JA";
    case SystemLanguage::Portuguese:
      return "PT";
    case SystemLanguage::Spanish:
      return "ES";
    case SystemLanguage::Vietnamese:
      return "VI";
    default:
      return "EN";
  }
}

bool Localization::UsesBundleFont(std::string_view language) {
  return language == "JA" || language == "ZH" || language == "KO";
}

void Localization::LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone) {
  if (language == curLanguage && !forceLoad) {
    if (callbackDone) callbackDone();
    return;
  }
  // Must come before curLanguage and curLanguageInfo change, as it reads both to find what to
  // release. Going from JA to EN, it has to see JA; with EN already set it would return at once
  // and keep the bundle.
  ReleaseBundleFont();
  Ostrak::OfflineData::SetString(Ostrak::SaveString::LANGUAGE, language);
  if (!languageData) throw LanguageNotSupportedError(language);
  LanguageInfo& info = languageData->GetLanguageInfo(language);
  curLanguage = language;
  curLanguageInfo = &info;
  // Ends a load still under way, whose later steps could otherwise put the previous language's
  // font bundle or texts over the new ones. The callback of the stopped load is not called.
  StopRoutine(loading);
  loading = StartRoutine(LoadingRoutine(language, &info, std::move(callbackDone)));
}

void Localization::ReleaseBundleFont() {
  // Other languages do not take their font from a bundle, so their entries keep font and materials
  // across a switch.
  if (!UsesBundleFont(curLanguage)) return;
  if (fontBundle) fontBundle->Unload();
  fontBundle = nullptr;
  if (curLanguageInfo) {
    curLanguageInfo->RegularFont = nullptr;
    curLanguageInfo->OutlineMaterial = nullptr;
    curLanguageInfo->RegularMaterial = nullptr;
  }
}

// The language and the callback are taken by value because the routine goes on after LoadLanguage
// has returned.
engine::Routine Localization::LoadingRoutine(std::string language, LanguageInfo* info,
                                             std::function<void()> callbackDone) {
  if (UsesBundleFont(language)) co_await LoadBundleFont(info);
  co_await LoadTextTable(language);
  co_await engine::WaitForEndOfFrame();
  if (callbackDone) callbackDone();
}

engine::Routine Localization::LoadBundleFont(LanguageInfo* info) {
  const std::string path = info->bundlePath;
  auto request = ReadPackaged(path);
  co_await request;
  const auto loaded = request->error().empty()
                          ? ResourceBundle::LoadFromMemory(ReceivedBytes(*request))
                          : engine::Expected<std::shared_ptr<ResourceBundle>>::Fail(request->error());
  if (!loaded) {
    Ostrak::Logger::Error("Cannot load the font bundle " + path + ": " + loaded.error(), ResourceBundle::TAG);
    co_return;
  }
  // Kept in fontBundle as well, so that ReleaseBundleFont can unload it at the next switch.
  const std::shared_ptr<ResourceBundle> bundle = *loaded;
  fontBundle = bundle;
  if (auto font = bundle->LoadAsset<engine::Font>(engine::AsciiLower(info->fontPath))) {
    std::vector<std::shared_ptr<engine::Font>> fallbacks;
    // English glyphs stand in for those the bundle font lacks; without an English entry or font
    // the fallback list is set empty.
    if (const LanguageInfo* english = languageData->FindLanguageInfo("EN"); english && english->RegularFont)
      fallbacks.push_back(english->RegularFont);
    font->SetFallbackFonts(std::move(fallbacks));
    info->RegularFont = font;
    info->RegularMaterial = font->material();
  }
  info->OutlineMaterial = bundle->LoadAsset<engine::Material>(engine::AsciiLower(info->outlineMaterialPath));
}

engine::Routine Localization::LoadTextTable(std::string language) {
  auto request = ReadPackaged("Localizations/" + language + ".txt");
  co_await request;
  const std::string_view text = ReceivedBytes(*request);
  // Returning here leaves contents untouched, so the texts of the previous language stay in use.
  if (text.empty()) {
    Ostrak::Logger::Warning("Cannot find language " + language, TAG);
    co_return;
  }
  ostrak::TextTable table = ostrak::ParseTextTable(text);
  for (const ostrak::TextTableWarning& warning : table.warnings)
    Ostrak::Logger::Error(warning.identifier + " - " + warning.message, TAG);
  // Replaces the whole table rather than merging, so an identifier missing from the new language
  // shows as itself and not in the old language.
  contents = std::move(table.texts);
  Ostrak::Logger::Info("Init language done", TAG);
}

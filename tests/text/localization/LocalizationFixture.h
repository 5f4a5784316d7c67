#pragma once
// A running world with the web-request pump, a fresh preference store and an assets root of the
// test's own: its text tables are written by the test, the base font and the CJK font bundle are
// the ones the build made (linked in from build/assets). The language data is built here, so the
// tests do not depend on the shipped asset's details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CoreSystems.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "sdk/EventListener.h"
#include "sdk/Logger.h"
#include "sdk/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "text/LanguageData.h"
#include "text/Localization.h"

namespace localization_test {

// Sets the locale the device reports (LC_ALL) while it lives.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    if (const char* previous = std::getenv("LC_ALL")) previous_ = previous;
    ::setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    if (previous_.empty())
      ::unsetenv("LC_ALL");
    else
      ::setenv("LC_ALL", previous_.c_str(), 1);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::string previous_;
};

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path built = OSTRAK_ASSETS_DIR;
    std::filesystem::create_directories(root.path() / "StreamingAssets");
    std::filesystem::create_directory_symlink(built / "Fonts", root.path() / "Fonts");
    std::filesystem::create_directory_symlink(built / "StreamingAssets" / "Fonts",
                                              root.path() / "StreamingAssets" / "Fonts");
    engine::Assets::SetRoot(root.path());
    Ostrak::PreferenceStore::UseFolder(data.path());
    Ostrak::Logger::OverrideDebugForTests(true);
    pump = engine::StartCoreSystems(world);

    languages = std::make_shared<LanguageData>();
    englishFont = engine::Assets::Load<engine::Font>("Fonts/DejaVuSans.ttf");
    ASSERT_TRUE(englishFont) << "the build copies the base font into build/assets/Fonts";
    regular = std::make_shared<engine::Material>("Text");
    outline = std::make_shared<engine::Material>("Text");
    outline->EnableKeyword("OUTLINE_ON");
    for (const char* code : {"EN", "DE"}) {
      LanguageInfo info;
      info.Name = code;
      info.RegularFont = englishFont;
      info.RegularMaterial = regular;
      info.OutlineMaterial = outline;
      languages->infos.push_back(info);
    }
    for (const char* code : {"JA", "KO"}) {
      LanguageInfo info;
      info.Name = code;
      info.bundlePath = "Fonts/CJK";
      info.fontPath = "CJKFont";
      info.outlineMaterialPath = "CJKFont_Outline";
      info.SmallFontSize = 36;
      languages->infos.push_back(info);
    }

    hub = engine::SceneObject::Create("EventListener")->AddComponent<EventListener>();
    localization = engine::SceneObject::Create("Localization")->AddComponent<Localization>();
    localization->languageData = languages;
  }

  void TearDown() override {
    Ostrak::PreferenceStore::UseFolder({});
    engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  }

  void WriteTable(const std::string& code, const std::string& text) {
    root.Write("StreamingAssets/Localizations/" + code + ".txt", text);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
  }

  // Runs frames until done says so; false if it never does within a second of game time.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 && !done(); ++frame) world.RunFrame(1.0 / 60);
    return done();
  }

  // Loads the language and waits for its callback.
  void Load(const std::string& code) {
    bool loaded = false;
    localization->LoadLanguage(code, true, [&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; })) << code << " never finished loading";
  }

  bool Logged(engine::LogSeverity severity, const std::string& text) const {
    for (const auto& entry : log.entries)
      if (entry.severity == severity && entry.text == text) return true;
    return false;
  }

  testing_support::LogCapture log;
  testing_support::TempFolder root;
  testing_support::TempFolder data;
  engine::World world;
  std::unique_ptr<engine::EngineSystem> pump;
  std::shared_ptr<LanguageData> languages;
  std::shared_ptr<engine::Font> englishFont;
  std::shared_ptr<engine::Material> regular;
  std::shared_ptr<engine::Material> outline;
  EventListener* hub = nullptr;
  Localization* localization = nullptr;
};

}  // namespace localization_test

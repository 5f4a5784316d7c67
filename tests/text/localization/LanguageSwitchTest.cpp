// Switching between languages with the base font and those with a bundle font: the CJK font comes
// out of the packaged bundle with the English font as its fallback, and goes again when another
// language replaces it.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "text/localization/LocalizationFixture.h"

namespace localization_test {
namespace {

// Adds tables for one base-font language and two bundle-font ones. They share the identifier
// UI_NEXT, so looking it up shows which table is in use.
class LanguageSwitchTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    WriteTable("EN", "UI_NEXT|Next\n");
    WriteTable("KO", "UI_NEXT|다음\n");
    WriteTable("JA", "UI_NEXT|次へ\n");
  }
};

TEST_F(LanguageSwitchTest, KoreanTakesTheBundleFontWithTheEnglishFontAsItsFallback) {
  Load("KO");
  const LanguageInfo* korean = localization->CurrentLanguageInfo();
  // Stops here on null, as the rest of the test reads through this pointer.
  ASSERT_NE(korean, nullptr);
  EXPECT_EQ(korean->Name, "KO");
  ASSERT_TRUE(korean->RegularFont);
  EXPECT_NE(korean->RegularFont, englishFont);
  // English must be the only fallback, and the count is checked before front(), which is undefined
  // on an empty list.
  ASSERT_EQ(korean->RegularFont->fallbackFonts().size(), 1u);
  EXPECT_EQ(korean->RegularFont->fallbackFonts().front(), englishFont);

  // The bundle font has the Hangul of the table; the English font has none.
  const char32_t hangul = U'다';
  EXPECT_TRUE(korean->RegularFont->HasCharacter(hangul));
  EXPECT_FALSE(englishFont->HasCharacter(hangul));
  // Having the character isn't enough: the glyph must come from the bundle font itself and not
  // from its fallback.
  EXPECT_EQ(korean->RegularFont->FindGlyph(hangul).font, korean->RegularFont.get());

  ASSERT_TRUE(korean->RegularMaterial);
  EXPECT_EQ(korean->RegularFont->material(), korean->RegularMaterial);
  EXPECT_EQ(korean->RegularMaterial->shaderName(), "Text");
  ASSERT_TRUE(korean->OutlineMaterial);
  EXPECT_TRUE(korean->OutlineMaterial->IsKeywordEnabled("OUTLINE_ON"));
  EXPECT_EQ(korean->GetSize(FONT_SIZE::SMALL), 36);
  EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "다음");
}

TEST_F(LanguageSwitchTest, LeavingABundleLanguageReleasesItsFontButKeepsWhatWidgetsHold) {
  Load("JA");
  // A shared_ptr of its own, standing in for a widget that still shows the font after the switch.
  std::shared_ptr<engine::Font> heldByAWidget = localization->CurrentLanguageInfo()->RegularFont;
  ASSERT_TRUE(heldByAWidget);
  // Kept across the switches to look at the same record again, so this relies on the language
  // records staying in place while others load.
  LanguageInfo* japanese = localization->CurrentLanguageInfo();

  Load("EN");
  // The record lets go of its font and both materials, while the copy held above keeps the font
  // usable, as the character lookup below shows.
  EXPECT_FALSE(japanese->RegularFont);
  EXPECT_FALSE(japanese->RegularMaterial);
  EXPECT_FALSE(japanese->OutlineMaterial);
  EXPECT_EQ(localization->CurrentLanguageInfo()->RegularFont, englishFont);
  EXPECT_TRUE(heldByAWidget->HasCharacter(U'次'));
  EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "Next");

  // Loading the language a second time must fill the released record again.
  Load("JA");
  EXPECT_TRUE(japanese->RegularFont);
  EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "次へ");
}

TEST_F(LanguageSwitchTest, WithoutItsBundleALanguageStillGetsItsTexts) {
  // Done before the load so the bundle can't be found. remove acts on a symbolic link itself and
  // doesn't follow it.
  std::filesystem::remove(root.path() / "StreamingAssets" / "Fonts");  // the link, not the build's folder
  Load("KO");
  EXPECT_FALSE(localization->CurrentLanguageInfo()->RegularFont);
  EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "다음");
  bool reported = false;
  // Compares only the start of each error entry, so details after the bundle's name may vary.
  for (const auto& entry : log.entries)
    reported |= entry.severity == engine::LogSeverity::Error &&
                entry.text.starts_with("[AssetBundle]Cannot load the font bundle Fonts/CJK");
  EXPECT_TRUE(reported);
}

TEST_F(LanguageSwitchTest, ADeviceSetToKoreanStartsInEnglish) {
  // Set before Initialize and kept until the end of the test, so the whole start runs under the
  // Korean locale.
  const ScopedLocale korean("ko_KR.UTF-8");
  localization->Initialize();
  // Loading may still be going on when Initialize returns, so the language is looked at only once
  // it has finished.
  ASSERT_TRUE(RunUntil([&] { return !localization->IsLoading(); }));
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(Localization::GetTextWithID("UI_NEXT"), "Next");
}

}  // namespace
}  // namespace localization_test

// Formats of localized texts, numbers as the device writes them, the device's language and the
// size classes of the languages.
#include <gtest/gtest.h>

#include "text/localization/LocalizationFixture.h"
#include "text/LanguageInfo.h"
#include "text/Localization.h"
#include "text/SystemLanguage.h"
#include "text/TextFormat.h"

namespace localization_test {
namespace {

// Table-driven checks of the small helpers beneath the localized texts: filling placeholders,
// writing numbers, reading the locale and looking up font sizes. They need no running world, so
// they are plain tests without the fixture. Those that depend on the device set its locale through
// ScopedLocale, which puts the previous one back at the end of the test.
TEST(TextFormat, PlaceholdersTakeTheirArgumentsAndOddOnesStayAsTheyStand) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // The arguments are "12" and "b", so {2} has nothing to take and stays as written. Doubled
  // braces stand for literal ones: "{{0}}" becomes "{0}" and is not filled in afterwards.
  for (const Case& c : {Case{"LEVEL {0}", "LEVEL 12"}, Case{"{1} of {0}", "b of 12"}, Case{"{0}{0}", "1212"},
                        Case{"{{0}} is {0}", "{0} is 12"}, Case{"{2} stays", "{2} stays"},
                        Case{"{x} and {", "{x} and {"}, Case{"no placeholder", "no placeholder"}, Case{"}{", "}{"}})
    EXPECT_EQ(FormatText(c.format, {"12", "b"}), c.expected) << c.format;
}

TEST(TextFormat, NumbersAreWrittenInTheirGeneralForm) {
  struct Case {
    float value;
    const char* separator;
    const char* expected;
  };
  // A third is cut to seven significant digits, and 0.1f prints as "0.1" although a float cannot
  // hold it exactly. Whole numbers get no separator.
  for (const Case& c : {Case{1, ".", "1"}, Case{0.5f, ".", "0.5"}, Case{0.5f, ",", "0,5"}, Case{-2.25f, ".", "-2.25"},
                        Case{1.0f / 3, ".", "0.3333333"}, Case{120, ",", "120"}, Case{0.1f, ".", "0.1"}})
    EXPECT_EQ(FormatGeneralNumber(c.value, c.separator), c.expected) << c.value;
}

TEST(TextFormat, ThePlainLocaleWritesAPoint) {
  const ScopedLocale plain("C");
  EXPECT_EQ(DeviceDecimalSeparator(), ".");
}

TEST(SystemLanguage, LocaleNamesMapToTheGamesLanguageCodes) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // Region, encoding and modifier do not affect the code: "es_MX.UTF-8@euro" gives ES. Languages
  // without a code of their own here, Korean among them, end up as EN.
  for (const Case& c :
       {Case{"zh_CN.UTF-8", "ZH"}, Case{"zh_TW.UTF-8", "ZH"}, Case{"zh-Hant-HK", "ZH"}, Case{"zh", "ZH"},
        Case{"de_DE.UTF-8", "DE"}, Case{"de_CH", "DE"}, Case{"ja_JP.UTF-8", "JA"}, Case{"pt_BR", "PT"},
        Case{"es_MX.UTF-8@euro", "ES"}, Case{"vi_VN", "VI"}, Case{"ko_KR.UTF-8", "EN"}, Case{"fr_FR.UTF-8", "EN"},
        Case{"en_GB", "EN"}, Case{"C", "EN"}, Case{"POSIX", "EN"}, Case{"", "EN"}})
    EXPECT_EQ(Localization::LanguageCodeFor(SystemLanguageFromLocale(c.locale)), c.code) << c.locale;
  // The two Chinese scripts stay apart as system languages and only become one when mapped to the
  // code ZH.
  EXPECT_EQ(SystemLanguageFromLocale("zh_TW"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(SystemLanguageFromLocale("zh_CN"), SystemLanguage::ChineseSimplified);
}

TEST(SystemLanguage, TheDeviceLanguageComesFromTheLocale) {
  const ScopedLocale japanese("ja_JP.UTF-8");
  EXPECT_EQ(Localization::GetSystemLanguage(), "JA");
}

TEST(LanguageInfo, EachSizeClassHasItsSizeAndUnknownOnesTheMediumSize) {
  LanguageInfo info;
  // Setting 51 shows that the unknown class 42 follows this field and not a fixed number.
  info.MediumFontSize = 51;
  struct Case {
    FONT_SIZE size;
    int points;
  };
  for (const Case& c :
       {Case{FONT_SIZE::SUPER_LARGE, 105}, Case{FONT_SIZE::VERY_LARGE, 85}, Case{FONT_SIZE::LARGE, 70},
        Case{FONT_SIZE::MEDIUM_LARGE, 60}, Case{FONT_SIZE::MEDIUM, 51}, Case{FONT_SIZE::MEDIUM_SMALL, 45},
        Case{FONT_SIZE::SMALL, 40}, Case{FONT_SIZE::VERY_SMALL, 35}, Case{static_cast<FONT_SIZE>(42), 51}})
    EXPECT_EQ(info.GetSize(c.size), c.points) << static_cast<int>(c.size);
}

}  // namespace
}  // namespace localization_test

// Loading a language's text table through Localization: what the table holds, what is skipped and
// reported, what a missing table leaves, and how the language is chosen and stored.
#include <gtest/gtest.h>

#include "text/localization/LocalizationFixture.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"

namespace localization_test {
namespace {

using engine::LogSeverity;

// Each case writes small text tables into a temporary assets root, loads them through Localization
// and reads them back with the static GetTextWithID. A load finishes in a later frame, so Load
// forces it and runs frames until the callback comes; the table has to be written before that.
// Cases that look at the moment of loading call LoadLanguage themselves. The last ones go through
// Initialize, which takes the stored language first and the device's locale second, and they check
// both the current language and the stored code.
class LocalizationTableTest : public LocalizationFixture {};

TEST_F(LocalizationTableTest, TheTableHoldsWhatStandsBetweenTheFirstAndSecondBar) {
  // In the file, "one\\ntwo" is a backslash followed by n, which loading turns into a real line
  // feed. "A|x|y" yields "x" because the text ends at the second bar. For the repeated DUP the
  // first line wins, and the carriage return of a CRLF ending stays part of the text.
  WriteTable("EN",
             "UI_LEVEL|LEVEL {0}\n"
             "A|x|y\n"
             "HELLO|one\\ntwo\n"
             "\n"
             "   \t\n"
             "DUP|first\n"
             "DUP|second\n"
             "CR|kept\r\n"
             "LAST|no line feed");
  Load("EN");

  struct Case {
    const char* id;
    const char* text;
  };
  for (const Case& c : {Case{"UI_LEVEL", "LEVEL {0}"}, Case{"A", "x"}, Case{"HELLO", "one\ntwo"}, Case{"DUP", "first"},
                        Case{"CR", "kept\r"}, Case{"LAST", "no line feed"}})
    EXPECT_EQ(Localization::GetTextWithID(c.id), c.text) << c.id;
  EXPECT_TRUE(Logged(LogSeverity::Info, "[Localization]Init language done"));
}

TEST_F(LocalizationTableTest, AMalformedLineIsLoggedAsAnErrorAndTheRestStillLoads) {
  WriteTable("EN", "BEFORE|one\nno bar on this line\nAFTER|two\n");
  Load("EN");
  EXPECT_EQ(Localization::GetTextWithID("BEFORE"), "one");
  EXPECT_EQ(Localization::GetTextWithID("AFTER"), "two");
  // The message starts with the whole offending line, so it changes with the table written above.
  EXPECT_TRUE(Logged(LogSeverity::Error, "[Localization]no bar on this line - no '|' between identifier and text"));
}

TEST_F(LocalizationTableTest, AnIdentifierWithoutTextShowsTheIdentifier) {
  WriteTable("EN", "KNOWN|Known\n");
  Load("EN");
  EXPECT_EQ(Localization::GetTextWithID("NOT_IN_THE_TABLE"), "NOT_IN_THE_TABLE");
  EXPECT_EQ(Localization::GetTextWithID(""), "");
}

TEST_F(LocalizationTableTest, AMissingOrEmptyTableKeepsThePreviousOne) {
  WriteTable("EN", "GREETING|Hello\n");
  WriteTable("DE", "");
  Load("EN");
  // Load itself asserts that the callback came, so an empty table still counts as a finished load.
  Load("DE");
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hello");
  EXPECT_TRUE(Logged(LogSeverity::Warning, "[Localization]Cannot find language DE"));

  std::filesystem::remove(root.path() / "StreamingAssets/Localizations/DE.txt");
  // The empty file has already logged this same warning. Without the clearing, the check below
  // would pass even if the removed file were not reported.
  log.entries.clear();
  Load("DE");
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hello");
  EXPECT_TRUE(Logged(LogSeverity::Warning, "[Localization]Cannot find language DE"));
  // The current code moves to DE although the texts still shown are the English ones: a load
  // without a table changes the language but not the texts.
  EXPECT_EQ(localization->CurrentLanguage(), "DE");
}

TEST_F(LocalizationTableTest, TheCallbackComesOnceTheTableHasArrived) {
  WriteTable("EN", "GREETING|Hello\n");
  bool called = false;
  std::string seen;
  localization->LoadLanguage("EN", true, [&] {
    called = true;
    // Reading the text inside the callback shows that the new table is in place before the
    // callback runs, not merely some time after.
    seen = Localization::GetTextWithID("GREETING");
  });
  EXPECT_FALSE(called) << "the table is read through a request, never within the call";
  EXPECT_TRUE(localization->IsLoading());
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(seen, "Hello");
  EXPECT_FALSE(localization->IsLoading());
}

TEST_F(LocalizationTableTest, LoadingTheCurrentLanguageWithoutForceCallsBackAtOnceAndReloadsNothing) {
  WriteTable("EN", "GREETING|Hello\n");
  Load("EN");
  // The file changes after the load, so a hidden reload would show as a different text; the five
  // frames below give one time to finish.
  WriteTable("EN", "GREETING|Changed on disk\n");
  bool called = false;
  localization->LoadLanguage("EN", false, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(localization->IsLoading());
  RunFrames(5);
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hello");

  Load("EN");  // forced
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Changed on disk");
}

TEST_F(LocalizationTableTest, ANewerLoadSupersedesOneStillLoading) {
  WriteTable("EN", "GREETING|Hello\n");
  WriteTable("DE", "GREETING|Hallo\n");
  bool englishDone = false;
  bool germanDone = false;
  localization->LoadLanguage("EN", true, [&] { englishDone = true; });
  // No frame runs between the two calls, so the English load is still pending when the German one
  // replaces it.
  localization->LoadLanguage("DE", true, [&] { germanDone = true; });
  ASSERT_TRUE(RunUntil([&] { return germanDone; }));
  // Extra frames give a late English answer the chance to arrive. Its callback must stay silent
  // and its table must not replace the German one.
  RunFrames(3);
  EXPECT_FALSE(englishDone);
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hallo");
}

TEST_F(LocalizationTableTest, AnUnknownCodeIsStoredThenRefused) {
  WriteTable("EN", "GREETING|Hello\n");
  Load("EN");
  try {
    localization->LoadLanguage("XX", true);
    FAIL() << "an unknown code must be refused";
  } catch (const LanguageNotSupportedError& error) {
    EXPECT_STREQ(error.what(), "Language XX has not supported yet");
  }
  // The code is stored before it is checked, so after the refusal the store says XX while the
  // current language and its table remain English.
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE), "XX");
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hello");
}

TEST_F(LocalizationTableTest, TheChoiceIsStoredAndTheNextStartUsesIt) {
  WriteTable("EN", "GREETING|Hello\n");
  WriteTable("DE", "GREETING|Hallo\n");
  Load("DE");
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE), "DE");

  // The locale speaks for English, so a start that ignored the stored choice would move away from
  // DE.
  const ScopedLocale english("en_US.UTF-8");
  Ostrak::PreferenceStore::UseFolder(data.path());  // a new run of the game
  localization->Initialize();
  ASSERT_TRUE(RunUntil([&] { return !localization->IsLoading(); }));
  EXPECT_EQ(localization->CurrentLanguage(), "DE");
  EXPECT_EQ(Localization::GetTextWithID("GREETING"), "Hallo");
}

TEST_F(LocalizationTableTest, WithoutAStoredChoiceTheDeviceLanguageIsUsed) {
  WriteTable("DE", "GREETING|Hallo\n");
  const ScopedLocale austrian("de_AT.UTF-8");
  localization->Initialize();
  // No frame has run yet: Initialize picks and stores the language within the call, and only the
  // table comes later.
  EXPECT_EQ(localization->CurrentLanguage(), "DE");
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE), "DE");
}

TEST_F(LocalizationTableTest, AStoredChoiceTheGameNoLongerOffersFallsBackToTheDeviceLanguage) {
  WriteTable("EN", "GREETING|Hello\n");
  // FR is not among the fixture's EN, DE, JA and KO. Initialize logs the refusal instead of
  // letting it escape as an exception, then takes EN from the "C" locale and overwrites the stored
  // FR.
  Ostrak::OfflineData::SetString(Ostrak::SaveString::LANGUAGE, "FR");
  const ScopedLocale plain("C");
  localization->Initialize();
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::LANGUAGE), "EN");
  EXPECT_TRUE(Logged(LogSeverity::Error, "[Localization]Language FR has not supported yet"));
}

}  // namespace
}  // namespace localization_test

// Checks the text tables and the language data that ship with the game, read from the source tree.

#include "text/TextTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ostrak {
namespace {

namespace fs = std::filesystem;

// Lexically normalised so that the path works even when tests/data has not been created.
const fs::path kAssetsDir = fs::path(OSTRAK_TEST_DATA_DIR "/../../assets/").lexically_normal();
const fs::path kLocalizationsDir = kAssetsDir / "StreamingAssets" / "Localizations";
const fs::path kLanguageDataFile = kAssetsDir / "Data" / "LanguageData.json";

// The order counts: the language data must list its records in exactly this sequence. Each code is
// also the name of a table file and the parameter of a run of the per-language tests.
const std::vector<std::string> kLanguageCodes = {"EN", "DE", "ES", "PT", "VI", "JA", "ZH", "KO"};
// Phrases are numbered from 1 to this count without gaps. The English table is also checked for
// having no phrase 0 and none past the end, so the count and the tables have to change together.
constexpr int kEndingPhraseCount = 68;
// Texts the views carry on their components.
const std::vector<std::string> kViewTextIds = {"UI_RETRY",
                                               "UI_SKIP",
                                               "UI_NEXT",
                                               "UI_SETTINGS",
                                               "UI_MUSIC",
                                               "UI_SOUND",
                                               "UI_LANGUAGE",
                                               "UI_CHAT_WITH_US",
                                               "UI_SELECT_LANGUAGE",
                                               "UI_RATE_TITLE",
                                               "UI_RATE_MESSAGE",
                                               "UI_RATE_BUTTON",
                                               "UI_RATE_LATER",
                                               "UI_UPDATE_TITLE",
                                               "UI_UPDATE_MESSAGE",
                                               "UI_UPDATE_BUTTON",
                                               "UI_PLAYAPART_TITLE",
                                               "UI_PLAYAPART_MESSAGE",
                                               "UI_PLAYAPART_BUTTON"};

// Binary mode keeps carriage returns and a byte order mark visible to the tests on every platform.
// A missing file reads as an empty string, which callers must tell apart from real content.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which bytes above 0x7F become where char is signed.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The level scenes of the build list, by name (the boot scene left out).
std::vector<std::string> ShippedLevels() {
  // If the file is missing, parse throws on the empty input, so the calling test fails instead of
  // going on with an empty list of levels.
  std::ifstream in(kAssetsDir / "BuildSettings.json");
  const nlohmann::json settings = nlohmann::json::parse(in);
  std::vector<std::string> levels;
  for (const auto& scene : settings.at("scenes")) {
    // Keeps only the file name without folder or extension, so a path like "Scenes/Boot.scene"
    // gives "Boot".
    const std::string name = fs::path(scene.get<std::string>()).stem().string();
    if (name != "Boot") levels.push_back(name);
  }
  return levels;
}

// The number isn't padded: 7 gives ENDING_PHRASE_7, not ENDING_PHRASE_07.
std::string EndingPhraseId(int number) { return "ENDING_PHRASE_" + std::to_string(number); }

// Strict UTF-8 decoding; none for malformed, overlong or surrogate sequences.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string result;
  // The index moves on by the length of the whole sequence at the end of the body, so each round
  // starts on a lead byte.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The smallest code point that needs this many bytes. It is how overlong forms are caught: C0
    // 80 decodes to 0 with a length of two, which is below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1, codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
      // Reached for a continuation byte in lead position (80 to BF) and for F8 to FF, which start
      // no sequence.
      return std::nullopt;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // never leads to a read past it.
    if (i + length > text.size()) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      // Each continuation byte adds six bits. For C3 A9 the lead leaves 0x03, and (0x03 << 6) |
      // 0x29 gives 0xE9, the letter é.
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The bit patterns alone would let these through: ED A0 80 decodes to the surrogate 0xD800,
    // and F4 90 80 80 to 0x110000, one past the last code point.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return std::nullopt;
    }
    result.push_back(codePoint);
    i += length;
  }
  return result;
}

// Hiragana and katakana lie next to each other, so one range covers both. Half-width katakana are
// outside it and don't count.
bool IsKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
// The basic block of unified ideographs and Extension A. CJK punctuation and the later extensions
// aren't counted as Han.
bool IsHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
// Composed syllables and the conjoining jamo; the compatibility jamo from 0x3130 don't count.
bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF); }

// "{0}", "{1:0.##}" and the like, sorted, so that reordered placeholders still compare equal.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  // The search resumes right after the opening brace, not after the closing one, so "{{0}" still
  // yields "{0}" from its second brace.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // With no closing brace after this point, no later opening brace can have one either, so the
    // search can end.
    if (close == std::string::npos) {
      break;
    }
    // Leaves out "{}" and names such as "{player}". Repeats are kept, so a text that uses {0}
    // twice doesn't match one that uses it once.
    if (close > open + 1 && std::isdigit(static_cast<unsigned char>(text[open + 1]))) {
      found.push_back(text.substr(open, close - open + 1));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The raw bytes are kept beside the parsed table because parsing hides some of what the tests look
// for, such as a byte order mark.
struct ShippedTable {
  std::string raw;
  TextTable table;
};

// Reads and parses each table once. The references stay valid while more tables are loaded, as
// inserting into a std::map doesn't move its elements; the tests rely on this when they hold the
// English table and another one together.
const ShippedTable& LoadTable(const std::string& code) {
  static std::map<std::string, ShippedTable> cache;
  auto it = cache.find(code);
  if (it == cache.end()) {
    std::string raw = ReadFile(kLocalizationsDir / (code + ".txt"));
    TextTable table = ParseTextTable(raw);
    // The raw text is moved only here, after it has been parsed. A missing file is cached too, as
    // an empty text, and the first per-language test reports it.
    it = cache.emplace(code, ShippedTable{std::move(raw), std::move(table)}).first;
  }
  return it->second;
}

// The result is a sorted set, as std::set_difference needs sorted input.
std::set<std::string> Identifiers(const TextTable& table) {
  std::set<std::string> ids;
  for (const auto& entry : table.texts) {
    ids.insert(entry.first);
  }
  return ids;
}

TEST(ShippedTextTables, EnglishHasEveryTextTheGameAsksFor) {
  const TextTable& english = LoadTable("EN").table;
  std::vector<std::string> required = {"UI_LEVEL", "UI_COMEBACKTOMOROW"};
  required.insert(required.end(), kViewTextIds.begin(), kViewTextIds.end());
  for (const std::string& level : ShippedLevels()) {
    // Level names are upper-cased to form identifiers, so each shipped level needs two texts: one
    // under its own name and one with END_ in front.
    required.push_back(Upper(level));           // hint bubble
    required.push_back("END_" + Upper(level));  // closing text of the result view
  }
  for (int number = 1; number <= kEndingPhraseCount; ++number) {
    required.push_back(EndingPhraseId(number));
  }
  for (const std::string& id : required) {
    // An EXPECT rather than an ASSERT, so one run lists every missing identifier.
    EXPECT_TRUE(english.texts.contains(id)) << id;
  }
  // Pins both ends of the numbering: with a count of 68, neither ENDING_PHRASE_0 nor
  // ENDING_PHRASE_69 may exist, so a phrase added without raising the count is noticed.
  EXPECT_FALSE(english.texts.contains(EndingPhraseId(0)));
  EXPECT_FALSE(english.texts.contains(EndingPhraseId(kEndingPhraseCount + 1)));
  // The level title must accept the level number.
  EXPECT_EQ(Placeholders(english.texts.find("UI_LEVEL")->second), std::vector<std::string>{"{0}"});
}

// Runs each test below once per language code. English is among them, so it goes through the same
// checks, though comparing it with itself can't fail.
class ShippedTextTable : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedTextTable, FileIsCleanUtf8WithOneBarPerLine) {
  const ShippedTable& shipped = LoadTable(GetParam());
  ASSERT_FALSE(shipped.raw.empty()) << "missing or empty " << GetParam() << ".txt";
  EXPECT_TRUE(DecodeUtf8(shipped.raw).has_value());
  // The parser drops a leading byte order mark, so only the raw bytes can show one.
  EXPECT_FALSE(shipped.raw.starts_with("\xEF\xBB\xBF"));
  // A carriage return would end up on screen: the format keeps it in the text.
  EXPECT_EQ(shipped.raw.find('\r'), std::string::npos);
  // The raw text is split at line feeds again so that a failure can name the line; a line feed at
  // the end adds no further line.
  std::istringstream lines(shipped.raw);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Only truly empty lines are exempt. A line of spaces has no bar and fails here, although the
    // parser would skip it without a warning.
    if (!line.empty()) {
      // A second bar would silently cut the text short.
      EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 1) << "line " << number;
    }
  }
  // Turns each parser warning into a failure, which brings in duplicate and empty identifiers that
  // counting bars can't detect.
  for (const TextTableWarning& warning : shipped.table.warnings) {
    ADD_FAILURE() << "line " << warning.lineNumber << ": " << warning.identifier << " - " << warning.message;
  }
}

TEST_P(ShippedTextTable, HasExactlyTheIdentifiersOfEnglish) {
  const std::set<std::string> english = Identifiers(LoadTable("EN").table);
  const std::set<std::string> these = Identifiers(LoadTable(GetParam()).table);
  std::vector<std::string> missing;
  std::vector<std::string> extra;
  // The difference is taken both ways: first what English has and this table lacks, then what this
  // table has and English lacks.
  std::set_difference(english.begin(), english.end(), these.begin(), these.end(), std::back_inserter(missing));
  std::set_difference(these.begin(), these.end(), english.begin(), english.end(), std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "not in EN: " << ::testing::PrintToString(extra);
}

TEST_P(ShippedTextTable, TextsAreFilledAndKeepTheirPlaceholders) {
  const TextTable& english = LoadTable("EN").table;
  for (const auto& [id, text] : LoadTable(GetParam()).table.texts) {
    SCOPED_TRACE(id);
    // Must stop the test here, as front() and back() are undefined on an empty string.
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())));
    // The texts are already unescaped, so a line break written as \n at the very end counts as
    // trailing whitespace too.
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back())));
    const auto englishText = english.texts.find(id);
    // An identifier unknown to English is passed over here, because
    // HasExactlyTheIdentifiersOfEnglish already reports it.
    if (englishText != english.texts.end()) {
      EXPECT_EQ(Placeholders(text), Placeholders(englishText->second));
    }
  }
}

TEST_P(ShippedTextTable, EndingPhrasesArePresentAndAllDifferent) {
  const TextTable& table = LoadTable(GetParam()).table;
  std::map<std::string, int> firstUse;
  for (int number = 1; number <= kEndingPhraseCount; ++number) {
    const auto phrase = table.texts.find(EndingPhraseId(number));
    // Stops before a missing phrase would be dereferenced below.
    ASSERT_NE(phrase, table.texts.end()) << EndingPhraseId(number);
    // When the text is already there, emplace leaves the old entry and returns it. If phrases 12
    // and 40 were the same, the map would still hold 12 and the message would read
    // "ENDING_PHRASE_40 repeats ENDING_PHRASE_12".
    const auto [previous, isNew] = firstUse.emplace(phrase->second, number);
    EXPECT_TRUE(isNew) << EndingPhraseId(number) << " repeats " << EndingPhraseId(previous->second) << ": "
                       << phrase->second;
  }
}

// Every text of a CJK table is written in its script, and no other table borrows those scripts;
// this catches a text pasted into the wrong file.
TEST_P(ShippedTextTable, TextsAreWrittenInTheLanguagesScript) {
  const std::string& code = GetParam();
  for (const auto& [id, text] : LoadTable(code).table.texts) {
    SCOPED_TRACE(id);
    const std::optional<std::u32string> decoded = DecodeUtf8(text);
    // The lambda below dereferences the decoded text, so the test can't go on without it.
    ASSERT_TRUE(decoded.has_value());
    const auto any = [&](bool (*inScript)(char32_t)) {
      return std::any_of(decoded->begin(), decoded->end(), inScript);
    };
    if (code == "JA") {
      // Kanji alone are enough, since short Japanese words are often written without kana. A
      // Chinese text made only of Han characters would therefore pass in this table.
      EXPECT_TRUE(any(IsKana) || any(IsHan)) << text;
      EXPECT_FALSE(any(IsHangul)) << text;
    } else if (code == "ZH") {
      // Han is required and kana is ruled out, which is what tells a Japanese sentence from a
      // Chinese one.
      EXPECT_TRUE(any(IsHan)) << text;
      EXPECT_FALSE(any(IsKana) || any(IsHangul)) << text;
    } else if (code == "KO") {
      // Han characters are tolerated beside Hangul, as Korean may use them; kana isn't.
      EXPECT_TRUE(any(IsHangul)) << text;
      EXPECT_FALSE(any(IsKana)) << text;
    } else {
      EXPECT_FALSE(any(IsKana) || any(IsHan) || any(IsHangul)) << text;
    }
  }
}

// The code becomes the end of the test's name, as in TextsAreFilledAndKeepTheirPlaceholders/JA.
// GoogleTest accepts only letters, digits and underscores there, so a code with a hyphen would
// need converting.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTextTable, ::testing::ValuesIn(kLanguageCodes),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// Parses the language data anew for each test. A fatal failure in SetUp keeps the test body from
// running, so the tests can count on a filled document.
class ShippedLanguageData : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string text = ReadFile(kLanguageDataFile);
    ASSERT_FALSE(text.empty()) << kLanguageDataFile;
    // ordered_json keeps the keys in file order, where plain json would sort them; the test of the
    // field order depends on that.
    document = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(document.at("type"), "LanguageData");
    infos = document.at("fields").at("infos");
  }

  nlohmann::ordered_json document;
  nlohmann::ordered_json infos;
};

TEST_F(ShippedLanguageData, ListsEveryLanguageInOrderWithItsTable) {
  // The infos list must be the only field of the asset.
  ASSERT_EQ(document.at("fields").size(), 1u);
  ASSERT_TRUE(infos.is_array());
  std::vector<std::string> codes;
  for (const auto& info : infos) {
    codes.push_back(info.at("Name").get<std::string>());
    EXPECT_TRUE(fs::is_regular_file(kLocalizationsDir / (codes.back() + ".txt"))) << codes.back();
  }
  // Comparing whole vectors catches a missing, repeated or misplaced language at once.
  EXPECT_EQ(codes, kLanguageCodes);
}

TEST_F(ShippedLanguageData, RecordsHaveTheFieldsInDeclarationOrder) {
  const std::vector<std::string> fieldOrder = {"Name",
                                               "bundlePath",
                                               "fontPath",
                                               "outlineMaterialPath",
                                               "RegularFont",
                                               "RegularMaterial",
                                               "OutlineMaterial",
                                               "SuperLargeFontSize",
                                               "VeryLargeFontSize",
                                               "LargeFontSize",
                                               "LargeMediumFontSize",
                                               "MediumFontSize",
                                               "MediumSmallFontSize",
                                               "SmallFontSize",
                                               "VerySmallFontSize",
                                               "languageSprite"};
  // Matches the eight size fields of fieldOrder one to one, starting at index 7: 105 belongs to
  // SuperLargeFontSize and 35, at index 14, to VerySmallFontSize. Adding a field before the sizes
  // shifts that start.
  const std::vector<int> defaultSizes = {105, 85, 70, 60, 50, 45, 40, 35};
  for (const auto& info : infos) {
    // Falls back to "?" instead of throwing when the name is missing, so the comparison of the
    // fields below can report it.
    SCOPED_TRACE(info.value("Name", "?"));
    std::vector<std::string> fields;
    for (const auto& item : info.items()) {
      fields.push_back(item.key());
    }
    // Stops on any difference in names or order, which also guarantees that the lookups by name
    // below find their fields.
    ASSERT_EQ(fields, fieldOrder);
    for (std::size_t i = 0; i < defaultSizes.size(); ++i) {
      EXPECT_EQ(info.at(fieldOrder[7 + i]), defaultSizes[i]) << fieldOrder[7 + i];
    }
    EXPECT_FALSE(info.at("languageSprite").get<std::string>().empty());
  }
}

TEST_F(ShippedLanguageData, CjkLanguagesLoadTheBundleFontOthersUseTheBaseFont) {
  for (const auto& info : infos) {
    const std::string code = info.at("Name").get<std::string>();
    SCOPED_TRACE(code);
    // These three languages need a bundle, a font path and an outline material path; the others
    // name their font and materials directly and leave the bundle path empty.
    if (code == "JA" || code == "ZH" || code == "KO") {
      EXPECT_EQ(info.at("bundlePath"), "Fonts/CJK");
      EXPECT_FALSE(info.at("fontPath").get<std::string>().empty());
      EXPECT_FALSE(info.at("outlineMaterialPath").get<std::string>().empty());
      // Filled from the bundle when the language loads.
      EXPECT_TRUE(info.at("RegularFont").is_null());
    } else {
      EXPECT_EQ(info.at("bundlePath"), "");
      EXPECT_EQ(info.at("RegularFont"), "Fonts/DejaVuSans.ttf");
      EXPECT_TRUE(info.at("RegularMaterial").is_string());
      EXPECT_TRUE(info.at("OutlineMaterial").is_string());
    }
  }
}

}  // namespace
}  // namespace ostrak

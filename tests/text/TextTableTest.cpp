/*
 * Feeds ParseTextTable small texts held in memory and checks both the entries it returns and the
 * warnings it reports. A table of named cases runs through one parameterised test that compares
 * the entries, then each warning in order. A separate test checks that a duplicate's message
 * points back to the line that won. The last one feeds random input and checks only rules that
 * must hold for whatever is parsed. Nothing is read from disk, and the tests share no state.
 */
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace ostrak {
namespace {

using Reason = TextTableWarning::Reason;
using Texts = std::map<std::string, std::string, std::less<>>;

// Holds what a warning must match exactly. The message isn't included: the cases only require that
// it isn't empty, so it can be reworded freely.
struct ExpectedWarning {
  std::size_t lineNumber;
  Reason reason;
  std::string identifier;
};

// The cases fill this by position, so the order of the fields matters. The name becomes part of
// the test's name and must be unique, with only letters, digits and underscores.
struct ParseCase {
  const char* name;
  std::string fileText;
  Texts texts;
  std::vector<ExpectedWarning> warnings;
};

// GoogleTest prints a parameter with this operator, which keeps its output to the case's name
// instead of a dump of the object.
std::ostream& operator<<(std::ostream& out, const ParseCase& parseCase) { return out << parseCase.name; }

// std::string built with an explicit length so that embedded NUL bytes survive.
std::string Bytes(const char* data, std::size_t size) { return std::string(data, size); }

class ParseTextTableCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTextTableCases, GivesTheExpectedTableAndWarnings) {
  const ParseCase& parseCase = GetParam();
  const TextTable table = ParseTextTable(parseCase.fileText);

  // Compares the whole map, so an unexpected extra entry fails just as a missing or altered one
  // does.
  EXPECT_EQ(table.texts, parseCase.texts);
  // Has to stop on a different count, because the loop below indexes both lists with the same
  // number. Warnings are expected in the order of their lines.
  ASSERT_EQ(table.warnings.size(), parseCase.warnings.size());
  for (std::size_t i = 0; i < parseCase.warnings.size(); ++i) {
    SCOPED_TRACE("warning " + std::to_string(i));
    EXPECT_EQ(table.warnings[i].lineNumber, parseCase.warnings[i].lineNumber);
    EXPECT_EQ(table.warnings[i].reason, parseCase.warnings[i].reason);
    EXPECT_EQ(table.warnings[i].identifier, parseCase.warnings[i].identifier);
    EXPECT_FALSE(table.warnings[i].message.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    TextTable, ParseTextTableCases,
    ::testing::Values(
        ParseCase{"EmptyFile", "", {}, {}},
        ParseCase{"LevelTitleFormat", "UI_LEVEL|LEVEL {0}", {{"UI_LEVEL", "LEVEL {0}"}}, {}},
        ParseCase{"SecondBarEndsTheText", "A|x|y", {{"A", "x"}}, {}},
        ParseCase{"EverythingAfterTheSecondBarIgnored", "A|x||y|z\r", {{"A", "x"}}, {}},
        ParseCase{"EmptyTextBeforeSecondBar", "A||y", {{"A", ""}}, {}},
        ParseCase{"EscapedLineBreak", "HELLO|one\\ntwo", {{"HELLO", "one\ntwo"}}, {}},
        ParseCase{"SeveralEscapedLineBreaks", "A|\\n\\nx\\n", {{"A", "\n\nx\n"}}, {}},
        ParseCase{"DoubledBackslashStillBreaksTheLine", "A|a\\\\nb", {{"A", "a\\\nb"}}, {}},
        ParseCase{"OtherBackslashesKept", "A|C:\\temp\\", {{"A", "C:\\temp\\"}}, {}},
        ParseCase{"IdentifierNotUnescaped", "A\\nB|x", {{"A\\nB", "x"}}, {}},
        ParseCase{"SeveralLinesLastWithoutLineFeed", "A|1\nB|2\nC|3", {{"A", "1"}, {"B", "2"}, {"C", "3"}}, {}},
        ParseCase{"TrailingLineFeeds", "A|1\n\n\n", {{"A", "1"}}, {}},
        ParseCase{"CarriageReturnStaysInText", "A|x\r\nB|y\r\n", {{"A", "x\r"}, {"B", "y\r"}}, {}},
        ParseCase{"LoneCarriageReturnDoesNotSplit", "A|x\rB|y", {{"A", "x\rB"}}, {}},
        ParseCase{"BlankLinesSkipped", "\n   \n\t\n\r\n\v\f\nA|x\n \r\n", {{"A", "x"}}, {}},
        ParseCase{"UnicodeSpaceLinesSkipped",
                  "\xC2\xA0\xC2\xA0\n\xE3\x80\x80\n\xE2\x80\x83\xE2\x80\xAF\n\xE2\x80\xA8\nA|x",
                  {{"A", "x"}},
                  {}},
        ParseCase{
            "ByteOrderMarkDropped", "\xEF\xBB\xBFUI_LEVEL|LEVEL {0}\nB|y", {{"UI_LEVEL", "LEVEL {0}"}, {"B", "y"}}, {}},
        ParseCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}, {}},
        ParseCase{"ByteOrderMarkOnlyAtTheStart",
                  "A|x\n\xEF\xBB\xBF"
                  "B|y",
                  {{"A", "x"},
                   {"\xEF\xBB\xBF"
                    "B",
                    "y"}},
                  {}},
        ParseCase{"SpacesAroundKept", " A | x ", {{" A ", " x "}}, {}},
        ParseCase{"EmptyText", "END_PINPULL_1|", {{"END_PINPULL_1", ""}}, {}},
        ParseCase{
            "MultibyteTextKept", "UI_LEVEL|レベル {0}\nKO|레벨", {{"UI_LEVEL", "レベル {0}"}, {"KO", "레벨"}}, {}},
        ParseCase{"LineWithoutBarSkippedRestLoaded",
                  "A|x\nJUST TEXT\nB|y",
                  {{"A", "x"}, {"B", "y"}},
                  {{2, Reason::MissingSeparator, "JUST TEXT"}}},
        ParseCase{"NoCommentSyntax",
                  "# texts of the result view\nA|x",
                  {{"A", "x"}},
                  {{1, Reason::MissingSeparator, "# texts of the result view"}}},
        ParseCase{
            "LineNumbersCountBlankLines", "\n\nBAD\r\n\nA|x", {{"A", "x"}}, {{3, Reason::MissingSeparator, "BAD\r"}}},
        ParseCase{"FirstOccurrenceWins",
                  "A|first\nB|b\nA|second\nA|third",
                  {{"A", "first"}, {"B", "b"}},
                  {{3, Reason::DuplicateIdentifier, "A"}, {4, Reason::DuplicateIdentifier, "A"}}},
        ParseCase{"DuplicateAfterSkippedLineStillLoses",
                  "BAD\nA|first\nA|",
                  {{"A", "first"}},
                  {{1, Reason::MissingSeparator, "BAD"}, {3, Reason::DuplicateIdentifier, "A"}}},
        ParseCase{"EmptyIdentifierSkipped", "|orphan\nA|x", {{"A", "x"}}, {{1, Reason::EmptyIdentifier, ""}}},
        ParseCase{"OnlyABar", "|", {}, {{1, Reason::EmptyIdentifier, ""}}},
        ParseCase{"IdentifiersAreCaseSensitive", "a|lower\nA|upper", {{"a", "lower"}, {"A", "upper"}}, {}},
        ParseCase{"InvalidUtf8AndNulBytesKept",
                  Bytes("A|\xFF\0x\nB\0|y", 10),
                  {{"A", Bytes("\xFF\0x", 3)}, {Bytes("B\0", 2), "y"}},
                  {}}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

TEST(TextTable, DuplicateWarningNamesTheLineThatWon) {
  const TextTable table = ParseTextTable("\nA|first\n\nA|second");
  ASSERT_EQ(table.warnings.size(), 1u);
  EXPECT_NE(table.warnings[0].message.find("line 2"), std::string::npos) << table.warnings[0].message;
}

// Random mixes of the characters that matter to the format: whatever comes in, the parse ends and
// its result keeps the format's promises.
TEST(TextTable, ArbitraryInputKeepsTheInvariants) {
  // sizeof keeps the terminating NUL as one more character to draw.
  const char characters[] = "|\\n\r\n \tA\xEF\xBB\xBF\xE3\x80\xC2\xA0";
  const std::string alphabet(characters, sizeof characters);
  // The fixed seed makes a failure repeatable: running the same build again draws the same inputs,
  // so the round number in the message is enough to find the one that failed.
  std::mt19937 random(20240611u);
  // Both bounds of the distribution are inclusive, hence size() - 1. The lengths run from 0 to 64,
  // so empty input can come up too.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 64);
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    const std::size_t size = length(random);
    for (std::size_t i = 0; i < size; ++i) {
      input.push_back(alphabet[pick(random)]);
    }
    const TextTable table = ParseTextTable(input);
    // Starts at 1 because input without a line feed is still one line. A final line feed adds one
    // more, empty line, so this is an upper limit for the line numbers.
    std::size_t lineCount = 1;
    for (char c : input) {
      lineCount += c == '\n' ? 1 : 0;
    }
    for (const auto& [identifier, text] : table.texts) {
      ASSERT_FALSE(identifier.empty()) << "input #" << round;
      // Identifiers aren't unescaped, so neither a bar nor a line feed can get into one.
      ASSERT_EQ(identifier.find_first_of("|\n"), std::string::npos) << "input #" << round;
      // Only the bar is ruled out here, as a text may well hold line feeds that came from an
      // escaped \n.
      ASSERT_EQ(text.find('|'), std::string::npos) << "input #" << round;
    }
    for (const TextTableWarning& warning : table.warnings) {
      ASSERT_GE(warning.lineNumber, 1u) << "input #" << round;
      ASSERT_LE(warning.lineNumber, lineCount) << "input #" << round;
    }
    // A line yields one text, one warning or nothing, so the sum can't exceed the number of lines.
    // "A|x", a blank line and "A|y" give one text and one duplicate warning: 2 out of 3 lines.
    ASSERT_LE(table.texts.size() + table.warnings.size(), lineCount) << "input #" << round;
  }
}

}  // namespace
}  // namespace ostrak

/*
 * Turns the bytes of a text table into a map of texts and a list of warnings in one pass.
 * ParseTextTable cuts the input at line feeds and hands each line that is not blank to ParseLine,
 * which adds either one entry or one warning. Lines travel as views into the input, and strings
 * are copied only when they are stored in the result.
 */
#include "text/TextTable.h"

#include <utility>

namespace ostrak {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = '|';
constexpr std::string_view kLineBreakEscape = "\\n";

// Length in bytes of the white-space character that starts at `pos`, or 0 if none does. Covers the
// ASCII controls tab to carriage return, and the Unicode space, line and paragraph separators plus
// NEL, so a line of ideographic or no-break spaces counts as blank like a line of plain spaces.
std::size_t WhiteSpaceLengthAt(std::string_view line, std::size_t pos) {
  // Offsets past the end read as 0, which matches no pattern below, so a sequence cut off by the
  // end of the line is not white space and nothing is read out of bounds.
  const auto byte = [&](std::size_t offset) {
    return pos + offset < line.size() ? static_cast<unsigned char>(line[pos + offset]) : 0u;
  };
  const unsigned char first = byte(0);
  if (first == ' ' || (first >= '\t' && first <= '\r')) {
    return 1;
  }
  if (first == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) {  // U+0085, U+00A0
    return 2;
  }
  if (first == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) {  // U+1680
    return 3;
  }
  if (first == 0xE2 && byte(1) == 0x80) {  // U+2000..U+200A, U+2028, U+2029, U+202F
    const unsigned char third = byte(2);
    // The first range stops at 0x8A, so a zero-width space (0x8B) makes a line count as text.
    if ((third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF) {
      return 3;
    }
  }
  if (first == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) {  // U+205F
    return 3;
  }
  if (first == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000
    return 3;
  }
  return 0;
}

bool IsBlank(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    // Steps by whole characters, so each test starts on a lead byte and not inside a multi-byte
    // sequence.
    const std::size_t length = WhiteSpaceLengthAt(line, pos);
    if (length == 0) {
      return false;
    }
    pos += length;
  }
  return true;
}

std::string UnescapeLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t escape = text.find(kLineBreakEscape, pos);
    if (escape == std::string_view::npos) {
      result.append(text.substr(pos));
      break;
    }
    result.append(text.substr(pos, escape - pos));
    result.push_back('\n');
    // Resumes behind both characters of the escape, so the four characters a, backslash, n, b come
    // out as three.
    pos = escape + kLineBreakEscape.size();
  }
  return result;
}

void Warn(TextTable& table, std::size_t lineNumber, TextTableWarning::Reason reason, std::string_view identifier,
          std::string message) {
  table.warnings.push_back({lineNumber, reason, std::string(identifier), std::move(message)});
}

void ParseLine(TextTable& table, std::string_view line, std::size_t lineNumber,
               std::map<std::string_view, std::size_t>& firstLineOf) {
  const std::size_t separator = line.find(kSeparator);
  if (separator == std::string_view::npos) {
    Warn(table, lineNumber, TextTableWarning::Reason::MissingSeparator, line, "no '|' between identifier and text");
    return;
  }
  const std::string_view identifier = line.substr(0, separator);
  if (identifier.empty()) {
    Warn(table, lineNumber, TextTableWarning::Reason::EmptyIdentifier, identifier, "empty identifier");
    return;
  }
  // try_emplace leaves an existing entry alone, so a third occurrence is also reported against the
  // first line.
  const auto [first, inserted] = firstLineOf.try_emplace(identifier, lineNumber);
  if (!inserted) {
    Warn(table, lineNumber, TextTableWarning::Reason::DuplicateIdentifier, identifier,
         "duplicate identifier, the text of line " + std::to_string(first->second) + " is kept");
    return;
  }
  std::string_view text = line.substr(separator + 1);
  // Without a second bar, find gives npos and substr keeps the whole rest. From "GO|Play|verb" the
  // text is "Play".
  text = text.substr(0, text.find(kSeparator));
  table.texts.emplace(std::string(identifier), UnescapeLineBreaks(text));
}

}  // namespace

TextTable ParseTextTable(std::string_view fileText) {
  if (fileText.starts_with(kByteOrderMark)) {
    fileText.remove_prefix(kByteOrderMark.size());
  }
  TextTable table;
  // Views into fileText, which outlives the parse; keeps duplicate reports pointing at the winner.
  std::map<std::string_view, std::size_t> firstLineOf;
  std::size_t lineNumber = 0;
  std::size_t lineStart = 0;
  // With <=, a file ending in a line feed gets one more round on an empty line, which is blank and
  // adds nothing.
  while (lineStart <= fileText.size()) {
    // Counted before the blank test, so skipped lines still advance the number that warnings show.
    ++lineNumber;
    const std::size_t lineFeed = fileText.find('\n', lineStart);
    const std::size_t lineEnd = lineFeed == std::string_view::npos ? fileText.size() : lineFeed;
    const std::string_view line = fileText.substr(lineStart, lineEnd - lineStart);
    if (!IsBlank(line)) {
      ParseLine(table, line, lineNumber, firstLineOf);
    }
    if (lineFeed == std::string_view::npos) {
      break;
    }
    lineStart = lineFeed + 1;
  }
  return table;
}

}  // namespace ostrak

#pragma once

// Parser of the per-language text tables shipped in the packaged folder ("Localizations/EN.txt"...).
//
// File format, one entry per line, lines separated by line feeds:
//   IDENTIFIER|text
// - The two characters backslash and n inside the text stand for a line break. Nothing else is an
//   escape: every other backslash stays as it is, and "\\n" becomes a backslash and a line break.
// - Only what stands between the first and the second bar is the text; the rest of the line is
//   ignored, so a text cannot contain a bar.
// - Blank lines (empty, or only white space, Unicode spaces included) are skipped.
// - A line without a bar is reported and skipped; there is no comment syntax, so "# note" is such
//   a line. A line with an empty identifier is reported and skipped too: an entry for "" would make
//   the empty closing-text identifier show a text where the game means "no text".
// - When an identifier occurs twice, the first line wins and the later one is reported.
// - A carriage return before the line feed stays part of the text (our tables use bare line feeds).
// - A UTF-8 byte order mark at the very start is dropped, so editors that add one do not corrupt the
//   first identifier.
// - Identifiers and texts are kept byte for byte otherwise: no trimming, no UTF-8 validation.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrak {

// A line of a text table that did not make it into the table.
struct TextTableWarning {
  enum class Reason { MissingSeparator, EmptyIdentifier, DuplicateIdentifier };

  std::size_t lineNumber = 0;  // 1-based: the line feeds before it, plus one
  Reason reason = Reason::MissingSeparator;
  std::string identifier;  // what stands before the first bar; the whole line when there is none
  std::string message;     // readable reason for the log ("identifier - message")
};

struct TextTable {
  // Keyed by identifier, sorted; std::less<> allows lookups with a string_view.
  std::map<std::string, std::string, std::less<>> texts;
  // In the order of the lines they concern.
  std::vector<TextTableWarning> warnings;
};

// Never fails: any input gives a table (possibly empty) and the warnings of the lines it skipped.
TextTable ParseTextTable(std::string_view fileText);

}  // namespace ostrak

/*
 * Joins pieces of shader text and translates line numbers in a driver log back to the piece they
 * came from. Append keeps a running line count, so pieces lie end to end without gaps. Describe
 * takes a log line by line, finds a location in each with FindLocation and asks Locate for its
 * origin. Lines it can't place keep their wording.
 */
#include "engine/render/ShaderSourceMap.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

struct LogLocation {
  std::size_t begin, end;  // of the location text within the log line, separators included
  int line;
};

// Moves at past the digits and returns their value, or -1 with at unmoved if there are none.
// Stopping after nine digits keeps the value at 999999999 or less, which fits an int.
int Digits(std::string_view text, std::size_t& at) {
  int value = 0;
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 9)
    value = value * 10 + (text[at++] - '0');
  return at > start ? value : -1;
}

// The first "<string>:<line>" or "<string>(<line>)" in a log line, with what trails it up to the
// message: a "(column)", a ":" and spaces.
std::optional<LogLocation> FindLocation(std::string_view line) {
  for (std::size_t start = 0; start < line.size(); ++start) {
    // A number may not start in the middle of a word or of another number, so the 2 in "vec2:3"
    // isn't taken for a string index.
    if (!std::isdigit(static_cast<unsigned char>(line[start])) ||
        (start > 0 && std::isalnum(static_cast<unsigned char>(line[start - 1]))))
      continue;
    std::size_t at = start;
    if (Digits(line, at) < 0 || at >= line.size()) continue;
    const char separator = line[at];
    if (separator != ':' && separator != '(') continue;
    ++at;
    const int number = Digits(line, at);
    if (number < 0) continue;
    if (separator == '(') {
      if (at >= line.size() || line[at] != ')') continue;
      ++at;
    } else if (at < line.size() && line[at] == '(') {
      // A column is consumed only if its bracket closes: in "0:7(12): error" the 12 is skipped,
      // and the message starts at "error". Otherwise the bracket stays in the message.
      std::size_t column = at + 1;
      if (Digits(line, column) >= 0 && column < line.size() && line[column] == ')') at = column + 1;
    }
    while (at < line.size() && (line[at] == ' ' || line[at] == ':')) ++at;
    return LogLocation{start, at, number};
  }
  return std::nullopt;
}

}  // namespace

void ShaderSourceMap::Append(std::string_view origin, std::string_view text) {
  std::string piece(text);
  if (piece.empty() || piece.back() != '\n') piece += '\n';
  const int lines = static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
  pieces_.push_back({std::string(origin), lines_ + 1, lines});
  lines_ += lines;
  text_ += piece;
}

bool ShaderSourceMap::Locate(int line, std::string& origin, int& originLine) const {
  for (const Piece& piece : pieces_) {
    if (line >= piece.firstLine && line < piece.firstLine + piece.lines) {
      origin = piece.origin;
      originLine = line - piece.firstLine + 1;
      return true;
    }
  }
  return false;
}

std::string ShaderSourceMap::Describe(std::string_view infoLog) const {
  std::string described;
  std::size_t start = 0;
  while (start < infoLog.size()) {
    std::size_t end = infoLog.find('\n', start);
    if (end == std::string_view::npos) end = infoLog.size();
    std::string_view line = infoLog.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\0')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::string origin;
    int originLine = 0;
    const auto location = FindLocation(line);
    // Both must succeed: a number pair inside a message may look like a location yet point past
    // the joined text, and such a line is copied as it is.
    if (location && Locate(location->line, origin, originLine)) {
      std::string prefix(line.substr(0, location->begin));
      // "ERROR: 0:7: message" keeps its word for the kind of fault after the location.
      while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == ':')) prefix.pop_back();
      std::string message(line.substr(location->end));
      // "ERROR: 0:7: bad" leaves the prefix "ERROR", so the result reads "<origin>:<line>: error:
      // bad".
      if (!prefix.empty()) {
        std::string lowered = prefix;
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        message = lowered + ": " + message;
      }
      described += origin + ":" + std::to_string(originLine) + ": " + message;
    } else {
      described += line;
    }
    described += '\n';
  }
  if (!described.empty()) described.pop_back();
  return described;
}

}  // namespace engine

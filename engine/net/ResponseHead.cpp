/*
 * Reads a response head line by line: a status line starts afresh, a line with a name and a colon
 * adds a header, and other lines, such as the blank one at the end, only count towards the size.
 */
#include "engine/net/ResponseHead.h"

namespace engine {
namespace {

std::string_view TrimWhitespace(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

bool ResponseHead::TakeLine(std::string_view raw) {
  const std::string_view line = TrimWhitespace(raw);
  if (line.starts_with("HTTP/")) {
    statusLine = std::string(line);
    headers.clear();
    bytes = 0;
  }
  // Counts the raw line with its line ending, after the reset above, so a status line counts for
  // its own response. Exactly MAX_BYTES still passes.
  bytes += raw.size();
  if (bytes > MAX_BYTES) {
    return false;
  }
  if (line.starts_with("HTTP/")) {
    return true;
  }
  // Splits at the first colon, so a value may hold more of them; a line that begins with a colon
  // has no name and adds nothing.
  if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    headers.emplace_back(std::string(TrimWhitespace(line.substr(0, colon))),
                         std::string(TrimWhitespace(line.substr(colon + 1))));
  }
  return true;
}

}  // namespace engine

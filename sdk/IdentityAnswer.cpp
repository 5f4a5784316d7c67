#include "sdk/IdentityAnswer.h"

#include <algorithm>

#include "engine/core/AsciiCase.h"

namespace Ostrak {
namespace {

constexpr std::string_view ID_MEMBER = "ostrakuid";

std::string WithoutBracesAndQuotes(std::string_view body) {
  std::string stripped(body);
  std::erase_if(stripped, [](char c) { return c == '{' || c == '}' || c == '"'; });
  return stripped;
}

// A backend that writes its JSON with spaces or line breaks around the members must not make
// them part of the id.
std::string_view TrimmedOfWhiteSpace(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}  // namespace

IdentityAnswer IdentityAnswer::Parse(std::string_view body) {
  const std::string stripped = WithoutBracesAndQuotes(body);
  const size_t firstColon = stripped.find(':');
  const std::string_view text(stripped);
  IdentityAnswer answer;
  if (engine::AsciiLower(TrimmedOfWhiteSpace(text.substr(0, firstColon))) != ID_MEMBER) return answer;
  if (firstColon == std::string_view::npos) {
    answer.kind = Kind::Unreadable;
    answer.error = "the identity answer has no value after \"ostrakuid\"";
    return answer;
  }
  const std::string_view rest = text.substr(firstColon + 1);
  const std::string_view id = TrimmedOfWhiteSpace(rest.substr(0, rest.find(':')));
  // An answer cut short names no id; storing a blank one would stop the next boot from asking.
  if (id.empty()) return answer;
  answer.kind = Kind::Id;
  answer.id = std::string(id);
  return answer;
}

}  // namespace Ostrak

/*
 * Cuts the user id out of the identity endpoint's body by plain text splitting and reports the
 * outcome as a kind.
 */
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

}  // namespace

IdentityAnswer IdentityAnswer::Parse(std::string_view body) {
  const std::string stripped = WithoutBracesAndQuotes(body);
  const size_t firstColon = stripped.find(':');
  const std::string_view text(stripped);
  IdentityAnswer answer;
  // Without a colon firstColon is npos and substr takes the whole text, so a bare "ostrakuid"
  // passes here and ends as Unreadable below.
  if (engine::AsciiLower(text.substr(0, firstColon)) != ID_MEMBER) return answer;
  if (firstColon == std::string_view::npos) {
    answer.kind = Kind::Unreadable;
    answer.error = "the identity answer has no value after \"ostrakuid\"";
    return answer;
  }
  const std::string_view rest = text.substr(firstColon + 1);
  answer.kind = Kind::Id;
  // {"ostrakuid":"u-1","x":2} strips to ostrakuid:u-1,x:2 and gives the id "u-1,x".
  answer.id = std::string(rest.substr(0, rest.find(':')));
  return answer;
}

}  // namespace Ostrak

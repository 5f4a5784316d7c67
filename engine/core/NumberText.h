#pragma once
// Numbers read from text the way a player's or author's data writes them: white space around the
// number, a leading sign, and for floats a decimal point and an exponent are accepted; anything
// else in the text makes it no number. Always the invariant format, whatever the machine's locale.
#include <optional>
#include <string_view>

namespace engine {

std::optional<float> ParseFloatText(std::string_view text);
std::optional<int> ParseIntText(std::string_view text);

}  // namespace engine

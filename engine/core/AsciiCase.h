#pragma once
// Upper and lower case of the ASCII letters only, whatever the process's locale: level names,
// language codes and identifiers are ASCII, and the bytes of UTF-8 text must pass unchanged.
#include <string>
#include <string_view>

namespace engine {

std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);

}  // namespace engine

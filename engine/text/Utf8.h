#pragma once
// UTF-8 text to code points. Malformed bytes become U+FFFD, so broken table entries still show.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine

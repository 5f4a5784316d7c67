#pragma once
// Escapes everything but the unreserved characters of a URL, so a value placed in a query or a
// path segment cannot add to or change the rest of the address.
#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view text);

}  // namespace engine

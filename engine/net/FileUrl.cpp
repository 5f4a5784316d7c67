/*
 * Makes the path absolute and normal, then copies it byte by byte, writing each byte outside a
 * small plain set as a percent sign and two hex digits.
 */
#include "engine/net/FileUrl.h"

#include <array>

namespace engine {
namespace {

// The slash is kept because it separates the folders; encoded, the path would become one long
// name.
bool KeepsItsMeaning(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUrlFromPath(const std::filesystem::path& path) {
  constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().generic_string();
  std::string url = "file://";
  for (const char raw : absolute) {
    const auto c = static_cast<unsigned char>(raw);
    if (KeepsItsMeaning(c)) {
      url += raw;
    } else {
      // The high four bits give the first digit and the low four the second: a blank, 0x20,
      // becomes %20.
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 0x0F];
    }
  }
  return url;
}

}  // namespace engine

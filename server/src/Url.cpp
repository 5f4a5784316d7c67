/*
 * Takes http addresses apart and puts pieces back together, working on text alone without any name
 * lookup. ParseHttpLink cuts off the scheme, splits host and port, then decodes the path, giving
 * nullopt at the first part that does not fit. The remaining functions escape, unescape and format
 * single pieces.
 */
#include "server/src/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ostrak::devserver {
namespace {

constexpr std::string_view HTTP_SCHEME = "http://";
constexpr int MAX_PORT = 65535;

// Gives 0 to 15, or -1 for a non-hex character. For 'B', lower is 'b', so the result is 1 + 10 =
// 11.
int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') {
    return lower - 'a' + 10;
  }
  return -1;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The whole text must be a number from 1 to 65535. from_chars stops at the first non-digit, so
// comparing end with the text's end is what refuses "80x".
std::optional<int> ParsePort(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 || port > MAX_PORT) {
    return std::nullopt;
  }
  return port;
}

}  // namespace

std::optional<HttpLink> ParseHttpLink(std::string_view address) {
  if (address.size() < HTTP_SCHEME.size() || ToLower(address.substr(0, HTTP_SCHEME.size())) != HTTP_SCHEME) {
    return std::nullopt;
  }
  const std::string_view rest = address.substr(HTTP_SCHEME.size());
  const std::size_t authorityEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authorityEnd);
  if (authority.empty() || authority.find('@') != std::string_view::npos) {
    return std::nullopt;
  }

  HttpLink link;
  std::string_view portText;
  // Brackets are handled first because the colons inside an IPv6 host would otherwise look like
  // port separators.
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    link.host = ToLower(authority.substr(1, close - 1));
    const std::string_view afterHost = authority.substr(close + 1);
    if (!afterHost.empty()) {
      if (afterHost.front() != ':') {
        return std::nullopt;
      }
      portText = afterHost.substr(1);
    }
  } else {
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos && authority.find(':', colon + 1) != std::string_view::npos) {
      return std::nullopt;  // an IPv6 host needs brackets
    }
    link.host = ToLower(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      portText = authority.substr(colon + 1);
    }
  }
  if (link.host.empty()) {
    return std::nullopt;
  }
  // "host:" leaves portText empty, just as "host" does. The check for a final colon sends it to
  // ParsePort, which refuses it, so it does not quietly get port 80.
  if (!portText.empty() || authority.back() == ':') {
    const auto port = ParsePort(portText);
    if (!port) {
      return std::nullopt;
    }
    link.port = *port;
  }

  std::string_view path = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  // The query is cut off before decoding, so an escaped "%3F" stays in the path as a literal '?'.
  path = path.substr(0, path.find_first_of("?#"));
  const auto decodedPath = PercentDecode(path.empty() ? "/" : path);
  if (!decodedPath) {
    return std::nullopt;
  }
  link.path = *decodedPath;
  return link;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Two characters must follow the '%': "%41" has size 3 and passes at i = 0, while "%4" is
    // refused.
    if (i + 2 >= text.size()) {
      return std::nullopt;
    }
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    // "%2F" gives 2 * 16 + 15 = 47, which is '/'. The loop's own ++i then steps past the second
    // digit.
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 "é" becomes "%C3%A9". The
// unsigned byte keeps the HEX index within 0 to 15 for values above 127.
std::string PercentEncode(std::string_view text) {
  constexpr std::string_view HEX = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += HEX[byte >> 4];
      encoded += HEX[byte & 0x0F];
    }
  }
  return encoded;
}

// A colon in host marks it as IPv6, so host must come without brackets or port: "::1" and 80 give
// "[::1]:80".
std::string FormatAuthority(std::string_view host, int port) {
  const std::string portText = std::to_string(port);
  if (host.find(':') != std::string_view::npos) {
    return "[" + std::string(host) + "]:" + portText;
  }
  return std::string(host) + ":" + portText;
}

// Compares exact text, so it expects the form ParseHttpLink produces: "LOCALHOST" and "[::1]" both
// give false.
bool IsLoopbackAddress(std::string_view host) {
  return host == "::1" || host == "localhost" || host.substr(0, 4) == "127.";
}

}  // namespace ostrak::devserver

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrak::devserver {

// An absolute "http://" address taken apart.
struct HttpLink {
  std::string host;  // lower case, IPv6 without brackets
  int port = 80;
  std::string path;  // percent-decoded, "/" when the address has none
};

// Nullopt for anything that is not a plain http address with a host: other schemes, user info
// ("http://a@b/"), bad ports, bad escapes.
std::optional<HttpLink> ParseHttpLink(std::string_view address);

// Nullopt when a '%' is not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text);

// Escapes everything but unreserved characters, for query values.
std::string PercentEncode(std::string_view text);

// "host:port", with brackets around an IPv6 host.
std::string FormatAuthority(std::string_view host, int port);

bool IsLoopbackAddress(std::string_view host);

}  // namespace ostrak::devserver

/*
 * Picks the canned reply by exact match on the request target alone; the method is not looked at,
 * so a POST to /moved gets the same 302 as a GET.
 */
#include "engine/net/TestRoutes.h"

namespace engine::test {

const std::string& LargeBody() {
  // Built once, on first use; the language makes this initialisation safe when several connection
  // threads arrive together.
  static const std::string body = [] {
    std::string bytes(1024 * 1024 + 13, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // i * 31 alone would repeat every 256 bytes; i / 251 shifts the pattern, so byte 0 is 0 but
      // byte 256 is 1.
      bytes[i] = static_cast<char>((i * 31 + i / 251) & 0xFF);
    }
    return bytes;
  }();
  return body;
}

HttpReply ServeTestRoute(const HttpExchange& exchange) {
  const std::string& target = exchange.target;
  if (target == "/text") {
    return {200, "OK", {{"X-Level-Count", "3"}, {"X-Tag", "a"}, {"X-Tag", "b"}}, "hello, puzzle"};
  }
  if (target == "/empty") {
    return {204, "No Content"};
  }
  if (target == "/missing") {
    return {404, "Not Found", {}, "no such level"};
  }
  if (target == "/broken") {
    return {500, "Internal Server Error", {}, "oops"};
  }
  if (target == "/moved") {
    return {302, "Found", {{"Location", "/text"}}};
  }
  if (target == "/loop") {
    return {302, "Found", {{"Location", "/loop"}}};
  }
  if (target == "/to-file") {
    return {302, "Found", {{"Location", "file:///etc/passwd"}}};
  }
  if (target == "/echo") {
    return {200, "OK", {}, exchange.body};
  }
  if (target == "/slow") {
    return {200, "OK", {}, "late", std::chrono::milliseconds(2000)};
  }
  if (target == "/large" || target == "/large-chunked") {
    return {200, "OK", {}, LargeBody(), std::chrono::milliseconds(0), target == "/large-chunked"};
  }
  return {404, "Not Found"};
}

}  // namespace engine::test

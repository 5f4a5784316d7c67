#pragma once

#include "engine/net/LoopbackHttpServer.h"

#include <string>

namespace engine::test {

// The loopback server's answers shared by the web-request tests:
//   /text          200 "hello, puzzle" with headers X-Level-Count: 3 and X-Tag: a, X-Tag: b
//   /empty         204 without body
//   /missing       404 "no such level"        /broken   500 "oops"
//   /moved         302 to /text               /loop     302 to itself
//   /to-file       302 to a file:// address
//   /echo          200 with the request body
//   /slow          200 "late" after 2 seconds
//   /large         LargeBody() with a Content-Length; /large-chunked the same, chunked
HttpReply ServeTestRoute(const HttpExchange& exchange);

// A little over a MiB of a byte pattern that shows any lost, repeated or reordered chunk.
const std::string& LargeBody();

}  // namespace engine::test

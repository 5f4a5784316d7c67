// The head of a response as libcurl hands it over: only the final response's headers count, and a
// server cannot make the game keep an endless stream of header lines.
#include "engine/net/ResponseHead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ResponseHead;

TEST(ResponseHead, OnlyTheFinalResponsesHeadersAreKeptTrimmed) {
  ResponseHead head;
  for (const char* line : {"HTTP/1.1 301 Moved\r\n", "Location: /b\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                           "Content-Type :  application/json \r\n", "no colon here\r\n", ": no name\r\n", "\r\n"})
    ASSERT_TRUE(head.TakeLine(line)) << line;
  EXPECT_EQ(head.statusLine, "HTTP/1.1 200 OK");
  EXPECT_EQ(head.headers, (engine::HeaderList{{"Content-Type", "application/json"}}));
}

TEST(ResponseHead, AHeadLargerThanTheLimitIsRefusedEachResponseCountedOnItsOwn) {
  const std::string header = "X-Filler: " + std::string(1000, 'a') + "\r\n";
  ResponseHead head;
  ASSERT_TRUE(head.TakeLine("HTTP/1.1 100 Continue\r\n"));
  for (std::size_t sent = 0; sent + header.size() < ResponseHead::MAX_BYTES - 100; sent += header.size())
    ASSERT_TRUE(head.TakeLine(header));
  ASSERT_TRUE(head.TakeLine("HTTP/1.1 200 OK\r\n")) << "a new response starts its own count";
  bool refused = false;
  for (int i = 0; i < 100 && !refused; ++i) refused = !head.TakeLine(header);
  EXPECT_TRUE(refused);
  EXPECT_LE(head.bytes, ResponseHead::MAX_BYTES + header.size());
}

}  // namespace

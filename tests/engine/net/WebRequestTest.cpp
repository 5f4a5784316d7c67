/*
 * Runs real web requests against a loopback server and checks both ends: what the request reports
 * and what the server recorded. A test configures a request, sends it, then pumps the shared
 * request system until the request is done, because transfers advance only while something pumps.
 * Each test has its own server, so its exchange count starts at zero, whereas the request system
 * is one instance for the whole process and its counts are compared with a baseline. The remaining
 * tests cover ownership, aborting, timeouts and the rules for changing a request before and after
 * it is sent.
 */
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/net/PumpRequests.h"
#include "engine/net/TestRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace engine {
namespace {

using test::HttpExchange;
using test::LoopbackHttpServer;
using test::PumpUntil;
using test::PumpUntilDone;

class WebRequestTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT needs a function returning void; after a time-out the caller still
  // gets the request, unfinished.
  std::shared_ptr<WebRequest> Fetch(const std::string& target) {
    auto request = WebRequest::Get(server.Url(target));
    request->SendWebRequest();
    EXPECT_TRUE(PumpUntilDone(*request)) << target;
    return request;
  }

  std::size_t ExchangeCount() const { return server.exchanges().size(); }

  LoopbackHttpServer server{test::ServeTestRoute};
  // Taken before the test sends anything, so later checks can say "one more than before" whatever
  // else the shared system holds.
  const std::size_t idleCount = WebRequestSystem::Instance().activeRequestCount();
};

struct GetCase {
  const char* target;
  WebRequestResult result;
  long responseCode;
  const char* body;
  const char* error;
};

// A 4xx or 5xx answer is a ProtocolError whose error text is the status line, and its body is
// still delivered. The redirect row ends with the code and body of /text, not with 302.
TEST_F(WebRequestTest, GetReportsResultCodeBodyAndErrorPerResponse) {
  const GetCase cases[] = {
      {"/text", WebRequestResult::Success, 200, "hello, puzzle", ""},
      {"/empty", WebRequestResult::Success, 204, "", ""},
      {"/missing", WebRequestResult::ProtocolError, 404, "no such level", "HTTP/1.1 404 Not Found"},
      {"/broken", WebRequestResult::ProtocolError, 500, "oops", "HTTP/1.1 500 Internal Server Error"},
      {"/moved", WebRequestResult::Success, 200, "hello, puzzle", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const auto request = Fetch(c.target);
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->responseCode(), c.responseCode);
    EXPECT_EQ(request->downloadHandler()->text(), c.body);
    EXPECT_EQ(request->error(), c.error);
    // Progress ends at 1 even for the 204 answer, which has no body to measure.
    EXPECT_EQ(request->downloadProgress(), 1.0f);
  }
}

TEST_F(WebRequestTest, AddressesThatMustNotBeFollowedEndInConnectionError) {
  // Nothing listens on this port, so the connection is refused before any HTTP is spoken.
  const std::string refusedPort = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/text";
  const std::string cases[] = {
      refusedPort,
      server.Url("/loop"),     // endless redirects stop at the limit
      server.Url("/to-file"),  // a server may not redirect the game into its local files
      "ftp://127.0.0.1/level.bin",
      "not a url at all",
  };
  for (const auto& url : cases) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
    // The handler is still there after a failure and holds no text, so callers can read it without
    // checking the result first.
    EXPECT_EQ(request->downloadHandler()->text(), "");
  }
}

TEST_F(WebRequestTest, NothingHappensOutsidePump) {
  auto request = WebRequest::Get(server.Url("/text"));
  EXPECT_FALSE(request->isDone());
  request->SendWebRequest();
  EXPECT_TRUE(request->isSent());
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::InProgress);
  // The server is already listening, so a zero here shows that sending only queues the request and
  // the pump does the work.
  EXPECT_EQ(ExchangeCount(), 0u);
  ASSERT_TRUE(PumpUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, ResponseHeadersAreFoundWithoutRegardToCase) {
  const auto request = Fetch("/text");
  EXPECT_EQ(request->GetResponseHeader("x-level-count"), "3");
  // The route sends X-Tag twice, as a and then b; the values are joined in the order they arrived.
  EXPECT_EQ(request->GetResponseHeader("X-TAG"), "a, b");
  EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
}

TEST_F(WebRequestTest, RedirectedGetReportsOnlyTheFinalResponseHeaders) {
  const auto request = Fetch("/moved");
  // The 302 on the way did carry a Location header, so finding none shows that the headers of the
  // earlier response were dropped.
  EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt);
  EXPECT_EQ(request->GetResponseHeader("X-Level-Count"), "3");
}

struct PostCase {
  const char* name;
  std::optional<std::string> body;  // nullopt: no upload data at all
  const char* contentType;          // "" sets none
  // nullopt means the header must be absent from the wire, not present and empty.
  std::optional<std::string> sentContentType;
};

TEST_F(WebRequestTest, PostSendsHeadersAndRawBody) {
  const PostCase cases[] = {
      {"json body", std::string(R"({"cfgId":"7","build":12})"), "application/json", "application/json"},
      {"binary body without type", std::string("\x00\x01\xFFpin", 6), "", "application/octet-stream"},
      {"large body", std::string(200000, 'x'), "text/plain", "text/plain"},
      {"no body", std::nullopt, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Post takes a body, so the row without upload data is built through the constructor with the
    // method name.
    auto request = c.body ? WebRequest::Post(server.Url("/echo"), *c.body, c.contentType)
                          : std::make_shared<WebRequest>(server.Url("/echo"), "POST");
    request->SetRequestHeader("Ostrak-Token", "token-123");
    request->SetTimeout(5);
    // The rows share one server, so the count is taken anew for each and must grow by exactly one.
    const std::size_t before = ExchangeCount();
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->downloadHandler()->text(), c.body.value_or(""));
    EXPECT_EQ(request->uploadProgress(), 1.0f);
    const auto exchanges = server.exchanges();
    ASSERT_EQ(exchanges.size(), before + 1);
    const HttpExchange& sent = exchanges.back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, c.body.value_or(""));
    EXPECT_EQ(sent.Header("Ostrak-Token"), "token-123");
    EXPECT_EQ(sent.Header("Content-Type"), c.sentContentType);
    // The row without a body must still announce a length, namely 0.
    EXPECT_EQ(sent.Header("Content-Length"), std::to_string(c.body.value_or("").size()));
    // libcurl by default adds Expect: 100-continue to large HTTP/1.1 uploads and then waits for an
    // interim answer; the 200000-byte row would show it.
    EXPECT_EQ(sent.Header("Expect"), std::nullopt);
  }
}

TEST_F(WebRequestTest, PostDoesNotFollowRedirects) {
  auto request = WebRequest::Post(server.Url("/moved"), "{}", "application/json");
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  // A redirect that is not followed counts as Success, with the 302 left for the caller to
  // inspect. One exchange shows that /text was not asked for.
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 302);
  EXPECT_EQ(ExchangeCount(), 1u);
}

TEST_F(WebRequestTest, SettingAHeaderAgainReplacesIt) {
  auto request = WebRequest::Get(server.Url("/text"));
  request->SetRequestHeader("Ostrak-Token", "old");
  request->SetRequestHeader("ostrak-token", "new");
  EXPECT_EQ(request->GetRequestHeader("OSTRAK-TOKEN"), "new");
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  const auto exchanges = server.exchanges();
  ASSERT_EQ(exchanges.size(), 1u);
  int tokenHeaders = 0;
  for (const auto& [name, value] : exchanges[0].headers) {
    // Counts both spellings, since a leftover first header would go out under the old one; each
    // match adds 1 to the sum.
    tokenHeaders += name == "Ostrak-Token" || name == "ostrak-token";
  }
  EXPECT_EQ(tokenHeaders, 1);
  EXPECT_EQ(exchanges[0].Header("Ostrak-Token"), "new");
}

TEST_F(WebRequestTest, TimeoutEndsASlowAnswerAsConnectionError) {
  auto request = WebRequest::Get(server.Url("/slow"));
  request->SetTimeout(1);
  const auto start = std::chrono::steady_clock::now();
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(request->error().empty());
  // The timeout is 1 second and the route answers after 2. The lower bound leaves 100 ms of slack
  // for an early timer, and the upper one stays below 2 seconds so the answer itself cannot have
  // ended the request.
  EXPECT_GE(elapsed, std::chrono::milliseconds(900));
  EXPECT_LT(elapsed, std::chrono::milliseconds(1900));
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnce) {
  auto request = WebRequest::Get(server.Url("/slow"));
  request->SendWebRequest();
  // Waits until the server has read the request, so the abort hits a transfer in flight, not one
  // still queued.
  ASSERT_TRUE(PumpUntil([&] { return ExchangeCount() == 1; }));
  request->Abort();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(WebRequestSystem::Instance().activeRequestCount(), idleCount);
  // A pump after the abort must not finish the request a second time or replace its error.
  WebRequestSystem::Instance().Pump();
  EXPECT_EQ(request->error(), "Request aborted");
}

// Headless frames wait for the server only: a read of a packaged file is in flight but is not.
TEST_F(WebRequestTest, OnlyRequestsToAServerCountAsRemote) {
  const auto file =
      std::filesystem::temp_directory_path() / ("ostrak-remote-count-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << "local";
  const std::size_t idleRemote = WebRequestSystem::Instance().activeRemoteRequestCount();
  auto local = WebRequest::Get(FileUrlFromPath(file));
  local->SendWebRequest();
  EXPECT_EQ(WebRequestSystem::Instance().activeRequestCount(), idleCount + 1);
  EXPECT_EQ(WebRequestSystem::Instance().activeRemoteRequestCount(), idleRemote);
  auto remote = WebRequest::Get(server.Url("/slow"));
  remote->SendWebRequest();
  EXPECT_EQ(WebRequestSystem::Instance().activeRequestCount(), idleCount + 2);
  EXPECT_EQ(WebRequestSystem::Instance().activeRemoteRequestCount(), idleRemote + 1);
  ASSERT_TRUE(PumpUntilDone(*local));
  // The local read has finished while /slow still waits out its 2 seconds, so the remote count
  // must not move.
  EXPECT_EQ(WebRequestSystem::Instance().activeRemoteRequestCount(), idleRemote + 1);
  remote->Abort();
  EXPECT_EQ(WebRequestSystem::Instance().activeRemoteRequestCount(), idleRemote);
  std::filesystem::remove(file);
}

TEST_F(WebRequestTest, DroppingAnUnfinishedRequestAbortsIt) {
  auto request = WebRequest::Get(server.Url("/slow"));
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntil([&] { return ExchangeCount() == 1; }));
  // Drops the last owner, which must take the request out of the system; the pump below would
  // otherwise work on a destroyed object.
  request.reset();
  EXPECT_EQ(WebRequestSystem::Instance().activeRequestCount(), idleCount);
  WebRequestSystem::Instance().Pump();
}

TEST_F(WebRequestTest, DetachedRequestRunsToTheEndWithoutAnOwner) {
  auto request = WebRequest::Get(server.Url("/text"));
  request->SendWebRequestDetached();
  // Observes the request without owning it: alive after the reset means the detached send holds a
  // reference, and expiry means it was released at the end.
  const std::weak_ptr<WebRequest> watch = request;
  request.reset();
  ASSERT_FALSE(watch.expired());
  ASSERT_TRUE(PumpUntil([&] { return watch.expired(); }));
  ASSERT_EQ(ExchangeCount(), 1u);
  EXPECT_EQ(server.exchanges()[0].target, "/text");
}

TEST_F(WebRequestTest, DetachedSendNeedsASharedOwner) {
  // Lives on the stack with no shared_ptr, so there is no owner to share. The throw must come
  // before the request is marked as sent.
  WebRequest request(server.Url("/text"), "GET");
  EXPECT_THROW(request.SendWebRequestDetached(), std::bad_weak_ptr);
  EXPECT_FALSE(request.isSent());
}

// A refused connection moves no bytes either way, so being done does not by itself push progress
// to 1.
TEST_F(WebRequestTest, ProgressStaysAtZeroUntilSomethingArrives) {
  auto request = WebRequest::Post("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()), "x", "text/plain");
  EXPECT_EQ(request->downloadProgress(), 0.0f);
  EXPECT_EQ(request->uploadProgress(), 0.0f);
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  EXPECT_EQ(request->downloadProgress(), 0.0f);
  EXPECT_EQ(request->uploadProgress(), 0.0f);
}

// Methods must be non-empty, upper case and without spaces. Header names may not be empty or hold
// a space or colon, and values may not hold line breaks or zero bytes, since a line break would
// start a further header.
TEST(WebRequestConfiguration, RejectsMalformedMethodsHeadersAndTimeouts) {
  EXPECT_THROW(WebRequest("http://127.0.0.1/", "get"), std::invalid_argument);
  EXPECT_THROW(WebRequest("http://127.0.0.1/", ""), std::invalid_argument);
  EXPECT_THROW(WebRequest("http://127.0.0.1/", "PO ST"), std::invalid_argument);

  WebRequest request("http://127.0.0.1/", "PUT");
  const std::pair<std::string, std::string> badHeaders[] = {
      {"", "value"},
      {"Bad Name", "value"},
      {"Colon:Name", "value"},
      {"Ostrak-Token", "abc\r\nX-Injected: 1"},
      {"Ostrak-Token", "abc\ndef"},
      {"Ostrak-Token", std::string("abc\0def", 7)},
  };
  for (const auto& [name, value] : badHeaders) {
    SCOPED_TRACE(name);
    EXPECT_THROW(request.SetRequestHeader(name, value), std::invalid_argument);
  }
  // A rejected value leaves nothing behind, not even the part before the bad character.
  EXPECT_EQ(request.GetRequestHeader("Ostrak-Token"), std::nullopt);
  EXPECT_THROW(request.SetTimeout(-1), std::invalid_argument);
}

TEST_F(WebRequestTest, ASentRequestCannotBeReconfiguredOrSentAgain) {
  auto request = WebRequest::Get(server.Url("/text"));
  request->SendWebRequest();
  // The values passed here are valid ones: std::invalid_argument derives from std::logic_error, so
  // a bad value would satisfy these checks for the wrong reason.
  EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
  EXPECT_THROW(request->SetUploadData("late"), std::logic_error);
  EXPECT_THROW(request->SetDownloadHandler(nullptr), std::logic_error);
  EXPECT_THROW(request->SetTimeout(3), std::logic_error);
  EXPECT_THROW(request->SendWebRequest(), std::logic_error);
  ASSERT_TRUE(PumpUntilDone(*request));
  // The refused calls must leave the running request as it was, sent once and successful.
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(ExchangeCount(), 1u);
}

TEST_F(WebRequestTest, WithoutADownloadHandlerTheBodyIsDiscarded) {
  auto request = WebRequest::Get(server.Url("/text"));
  request->SetDownloadHandler(nullptr);
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  // "hello, puzzle" is 13 bytes; they are counted even though no handler keeps them.
  EXPECT_EQ(request->downloadedBytes(), 13u);
}

TEST_F(WebRequestTest, OtherMethodsGoOutByName) {
  const char* methods[] = {"PUT", "DELETE", "HEAD"};
  for (const char* method : methods) {
    SCOPED_TRACE(method);
    auto request = std::make_shared<WebRequest>(server.Url("/echo"), method);
    // string_view compares the characters; == on two const char* would compare addresses.
    if (std::string_view(method) == "PUT") {
      request->SetUploadData("level 7");
    }
    const std::size_t before = ExchangeCount();
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    const auto exchanges = server.exchanges();
    ASSERT_EQ(exchanges.size(), before + 1);
    EXPECT_EQ(exchanges.back().method, method);
    EXPECT_EQ(exchanges.back().body, std::string_view(method) == "PUT" ? "level 7" : "");
  }
}

}  // namespace
}  // namespace engine

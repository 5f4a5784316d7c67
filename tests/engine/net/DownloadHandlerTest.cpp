/*
 * Runs web requests against a loopback server and checks how a request feeds its download handler:
 * an announced length first, then the chunks in order, then completion if all went well. A
 * recording handler asserts that order itself while the tests look at the request's result. Its
 * `accept` callback lets a test refuse a chunk, drop the request or start another one in the
 * middle of a transfer. Each test sends first and then pumps until the state it waits for is
 * reached.
 */
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/net/PumpRequests.h"
#include "engine/net/TestRoutes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace engine {
namespace {

using test::LargeBody;
using test::LoopbackHttpServer;
using test::PumpUntil;
using test::PumpUntilDone;

// Records what the request feeds it; `accept` decides about each chunk.
class RecordingHandler : public DownloadHandler {
 public:
  // The count goes up before `accept` is asked, so chunks are numbered from 1. The bytes are
  // stored before the decision, so a refused chunk is in `received` too. Without an `accept` each
  // chunk is taken.
  bool ReceiveData(const std::uint8_t* data, std::size_t length) override {
    EXPECT_FALSE(completed) << "data after CompleteContent";
    ++chunks;
    received.append(reinterpret_cast<const char*>(data), length);
    return accept ? accept(chunks) : true;
  }
  // Called at most once and before any data; a reply that announces no length does not lead here
  // at all.
  void ReceiveContentLength(std::uint64_t length) override {
    EXPECT_EQ(chunks, 0) << "content length after the first chunk";
    EXPECT_FALSE(contentLength.has_value()) << "content length reported twice";
    contentLength = length;
  }
  void CompleteContent() override {
    EXPECT_FALSE(completed) << "CompleteContent called twice";
    completed = true;
  }
  // The request reports this text as its error. The count already includes the refused chunk.
  std::string RefusalReason() const override { return "recording handler refused chunk " + std::to_string(chunks); }

  std::function<bool(int chunk)> accept;
  std::string received;
  int chunks = 0;
  // Empty means no length was announced, which differs from an announced length of 0.
  std::optional<std::uint64_t> contentLength;
  bool completed = false;
};

class DownloadHandlerTest : public ::testing::Test {
 protected:
  LoopbackHttpServer server{test::ServeTestRoute};
  // The request system is shared by the whole process, so tests wait for a return to this count
  // instead of assuming 0.
  const std::size_t idleCount = WebRequestSystem::Instance().activeRequestCount();
};

struct StreamCase {
  const char* target;
  // No value for the chunked reply, which carries no Content-Length.
  std::optional<std::uint64_t> announcedLength;
};

TEST_F(DownloadHandlerTest, CustomHandlerGetsEveryByteInOrderThenCompletion) {
  const StreamCase cases[] = {
      {"/large", LargeBody().size()},
      {"/large-chunked", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    auto handler = std::make_shared<RecordingHandler>();
    auto request = WebRequest::Get(server.Url(c.target));
    request->SetDownloadHandler(handler);
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    // More than one chunk is needed for the order of the bytes to be tested.
    EXPECT_GT(handler->chunks, 1);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not two large bodies.
    EXPECT_TRUE(handler->received == LargeBody()) << "received " << handler->received.size() << " bytes";
    EXPECT_EQ(handler->contentLength, c.announcedLength);
    EXPECT_TRUE(handler->completed);
    EXPECT_EQ(request->downloadedBytes(), LargeBody().size());
    // This handler keeps the bytes itself, so the base class has none to show.
    EXPECT_TRUE(handler->data().empty());
  }
}

TEST_F(DownloadHandlerTest, RefusingHandlerStopsTheTransferAsDataProcessingError) {
  auto handler = std::make_shared<RecordingHandler>();
  // Takes chunk 1 and refuses chunk 2, so exactly two are delivered and the error names the
  // second.
  handler->accept = [](int chunk) { return chunk < 2; };
  auto request = WebRequest::Get(server.Url("/large"));
  request->SetDownloadHandler(handler);
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));

  EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
  EXPECT_EQ(request->error(), "recording handler refused chunk 2");
  EXPECT_EQ(handler->chunks, 2);
  EXPECT_FALSE(handler->completed);
  EXPECT_LT(request->downloadProgress(), 1.0f);
}

TEST_F(DownloadHandlerTest, BufferRefusesBodiesBeyondItsLimit) {
  // With an announced length the excess can be known before the body; without one it shows only as
  // data arrives. Both must end the same way.
  const char* targets[] = {"/large", "/large-chunked"};
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    auto request = WebRequest::Get(server.Url(target));
    request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>(4096));
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_NE(request->error().find("4096"), std::string::npos) << request->error();
    EXPECT_LE(request->downloadHandler()->data().size(), 4096u);
  }
}

TEST_F(DownloadHandlerTest, DefaultBufferHoldsALargeBodyWhole) {
  auto request = WebRequest::Get(server.Url("/large"));
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  // The default limit is 4 MiB, or 4194304 bytes, and the large body has to fit within it.
  EXPECT_TRUE(request->downloadHandler()->text() == LargeBody());
  EXPECT_EQ(DownloadHandlerBuffer().maxBytes(), 4u * 1024u * 1024u);
}

TEST_F(DownloadHandlerTest, HandlerMayDropItsOwnRequestMidTransfer) {
  auto handler = std::make_shared<RecordingHandler>();
  auto request = WebRequest::Get(server.Url("/large"));
  handler->accept = [&](int) {
    // Lets go of the test's own reference while the request is still calling the handler.
    // Returning true shows that it is the drop, not a refusal, that keeps a second chunk from
    // coming.
    request.reset();  // a frame routine giving up on the download from inside the callback
    return true;
  };
  request->SetDownloadHandler(handler);
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntil([&] { return request == nullptr; }));
  // The callback has run by now, but the system may still hold the transfer; this waits until it
  // has let go.
  ASSERT_TRUE(PumpUntil([&] { return WebRequestSystem::Instance().activeRequestCount() == idleCount; }));
  EXPECT_EQ(handler->chunks, 1);
  EXPECT_FALSE(handler->completed);
}

TEST_F(DownloadHandlerTest, HandlerMayStartAnotherRequest) {
  std::shared_ptr<WebRequest> followUp;
  auto handler = std::make_shared<RecordingHandler>();
  handler->accept = [&](int chunk) {
    // The guard makes one follow-up only; later chunks of the large body would otherwise replace
    // it with new requests.
    if (chunk == 1) {
      followUp = WebRequest::Get(server.Url("/text"));
      followUp->SendWebRequest();
    }
    return true;
  };
  auto request = WebRequest::Get(server.Url("/large"));
  request->SetDownloadHandler(handler);
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntil([&] { return request->isDone() && followUp && followUp->isDone(); }));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(followUp->result(), WebRequestResult::Success);
  EXPECT_EQ(followUp->downloadHandler()->text(), "hello, puzzle");
}

}  // namespace
}  // namespace engine

/*
 * Feeds a download handler by hand, chunk by chunk, and finally through a real web request,
 * watching what appears in the destination folder. Bytes gather away from the destination path and
 * show up there only on CompleteContent; a cancelled or abandoned transfer leaves the folder
 * empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "sdk/ToFileDownloadHandler.h"
#include "sdk/Utils.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::ToFileDownloadHandler;

class ToFileDownloadHandlerTest : public ServicesTest {
 protected:
  std::filesystem::path Destination() const { return dataDir() / "CrossPromoData" / "promo.png"; }
  static bool Feed(ToFileDownloadHandler& handler, std::string_view chunk) {
    return handler.ReceiveData(reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size());
  }
};

TEST_F(ToFileDownloadHandlerTest, ChunksReachTheDestinationOnlyOnceComplete) {
  data_.Write("CrossPromoData/promo.png", "an older, much longer picture");
  ToFileDownloadHandler handler(Destination());
  EXPECT_FALSE(std::filesystem::exists(Destination())) << "the old file goes first";
  handler.ReceiveContentLength(8);
  EXPECT_TRUE(Feed(handler, "abcd"));
  EXPECT_FLOAT_EQ(handler.GetProgress(), 0.5f);
  EXPECT_TRUE(Feed(handler, "efgh"));
  // All 8 announced bytes are in by now, yet only CompleteContent puts the file in place.
  EXPECT_FALSE(std::filesystem::exists(Destination())) << "no half download under the real name";
  handler.CompleteContent();
  EXPECT_EQ(Ostrak::Utils::LoadTextFile(Destination()), "abcdefgh");
  EXPECT_FLOAT_EQ(handler.GetProgress(), 1.0f);
  // The content goes to disk, so the handler offers no bytes in memory.
  EXPECT_TRUE(handler.GetData().empty());
  EXPECT_EQ(handler.received(), 8);
}

TEST_F(ToFileDownloadHandlerTest, EmptyChunksStopTheTransferAndProgressNeedsALength) {
  ToFileDownloadHandler handler(Destination());
  // A null pointer with a length and a valid pointer with no bytes are both refused, but the
  // refusal is not final: the next real chunk is accepted.
  EXPECT_FALSE(handler.ReceiveData(nullptr, 4));
  EXPECT_FALSE(Feed(handler, ""));
  EXPECT_TRUE(Feed(handler, "abc"));
  // Without an announced length expected() stays at -1, and progress reads 0 however many bytes
  // have arrived.
  EXPECT_EQ(handler.expected(), -1);
  EXPECT_FLOAT_EQ(handler.GetProgress(), 0.0f);
}

TEST_F(ToFileDownloadHandlerTest, CancelDeletesTheFileAndRefusesLaterChunks) {
  ToFileDownloadHandler handler(Destination());
  EXPECT_TRUE(Feed(handler, "abc"));
  handler.Cancel();
  EXPECT_TRUE(handler.canceled());
  EXPECT_FALSE(Feed(handler, "def"));
  // Completing after a cancel must not bring the file back.
  handler.CompleteContent();
  EXPECT_FALSE(std::filesystem::exists(Destination()));
  // is_empty throws for a missing folder, so this also shows that the handler created it.
  EXPECT_TRUE(std::filesystem::is_empty(Destination().parent_path()));
}

TEST_F(ToFileDownloadHandlerTest, ATransferThatNeverCompletesLeavesNothing) {
  {
    // The inner scope destroys the handler before the folder is checked, with neither
    // CompleteContent nor Cancel called.
    ToFileDownloadHandler handler(Destination());
    EXPECT_TRUE(Feed(handler, "abc"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(Destination().parent_path()));
}

TEST_F(ToFileDownloadHandlerTest, AWebRequestStreamsIntoTheFile) {
  std::string picture(200000, '\0');
  // The pattern repeats only every 251 bytes and includes zeros, so a lost or swapped chunk, or a
  // cut at a NUL, would be likely to show in the comparison.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 31 % 251);
  const auto source = data_.Write("source.png", picture);
  // A file URL lets the request run without a server.
  auto request = engine::WebRequest::Get(engine::FileUrlFromPath(source));
  auto handler = std::make_shared<ToFileDownloadHandler>(Destination());
  request->SetDownloadHandler(handler);
  request->SendWebRequest();
  ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
  EXPECT_EQ(request->result(), engine::WebRequestResult::Success);
  EXPECT_TRUE(handler->completed());
  EXPECT_EQ(Ostrak::Utils::LoadTextFile(Destination()), picture);
}

}  // namespace
}  // namespace services_test

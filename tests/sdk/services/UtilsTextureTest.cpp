/*
 * Checks the download of a picture into a texture through Utils, from a file URL and from a
 * scripted local HTTP server. The fixture's Download runs the routine to its end and returns what
 * the callback delivered, or null if it was not called. Success is judged by the decoded pixels,
 * failure by the null result together with the log.
 */
#include <gtest/gtest.h>

#include "engine/net/FileUrl.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "sdk/Utils.h"
#include "sdk/services/ScriptedBackend.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::Utils;

class UtilsTextureTest : public ServicesTest {
 protected:
  std::shared_ptr<engine::Texture2D> Download(const std::string& url) {
    std::shared_ptr<engine::Texture2D> received;
    int calls = 0;
    // The lambda captures locals by reference, so the routine has to finish before this method
    // returns.
    EXPECT_TRUE(RunRoutine(Utils::GetTextureFromURL(url, [&](const std::shared_ptr<engine::Texture2D>& texture) {
      received = texture;
      ++calls;
    })));
    // Zero calls is allowed because a failed download does not call back. A second call would be a
    // fault in either case.
    EXPECT_LE(calls, 1);
    return received;
  }
};

TEST_F(UtilsTextureTest, APictureArrivesDecoded) {
  // Two by one: red on the left, half-transparent blue on the right.
  const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 128};
  const auto file = dataDir() / "promo.png";
  const engine::Status written = engine::ImageCodec::WritePng(file, 2, 1, rgba);
  ASSERT_TRUE(written) << written.error();
  const auto texture = Download(engine::FileUrlFromPath(file));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
  // The alpha of 128 has to survive encoding and decoding, and the colour must not be scaled by
  // it.
  EXPECT_EQ(texture->GetPixel32(1, 0), (engine::Color32{0, 0, 255, 128}));
}

TEST_F(UtilsTextureTest, FailuresAreLoggedAndNotCalledBack) {
  ScriptedBackend backend([](const ScriptedRequest& request) {
    if (request.path == "/missing.png") return ScriptedReply{404, "{}"};
    // Status and content type both claim a picture, so only decoding the body can reveal that it
    // is not one.
    return ScriptedReply{200, "<html>not a picture</html>", "image/png"};
  });
  EXPECT_FALSE(Download(backend.BaseAddress() + "missing.png"));
  EXPECT_TRUE(Logged("[Load Texture Error]HTTP/1.1 404"));
  EXPECT_FALSE(Download(backend.BaseAddress() + "page.png"));
  // The expected text stops after the colon, which leaves the wording of the decoder's reason
  // open.
  EXPECT_TRUE(Logged("[Load Texture Error]" + backend.BaseAddress() + "page.png: "));
  // Relies on nothing listening on port 1, so the connection itself fails. Only the missing
  // callback is checked here, not the log text.
  EXPECT_FALSE(Download("http://127.0.0.1:1/promo.png"));
}

}  // namespace
}  // namespace services_test

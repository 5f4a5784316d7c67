// The fetch of the promotion list against a scripted backend: the saved answer as the fallback,
// the picture cache and its names, and pictures that are broken or far too large.
#include <gtest/gtest.h>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "sdk/crosspromo/ScriptedServer.h"
#include "engine/render/Texture2D.h"
#include "sdk/CrossPromoPicture.h"
#include "sdk/OfflineData.h"

namespace crosspromo_test {
namespace {

using Ostrak::CrossPromo;
using Ostrak::OfflineData;

// The server outlives the promotion object: TearDown destroys the world first, and server_ goes
// only with the fixture afterwards. A download still running at the end of a test therefore never
// meets a server that is already gone.
class CrossPromoFetchTest : public CrossPromoTest {
 protected:
  // An answer of the named games, each with a 512 x 256 sheet of 128-pixel frames on the server.
  std::string AnswerOf(const std::vector<std::string>& names) {
    // Building the answer also puts each picture on the server. A test that wants a bad picture
    // must Put it under the same name after this call, or the good one overwrites it.
    std::string answer = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string picture = "pictures/" + names[i] + ".png";
      server_.Put(picture, PngBytes(512, 256));
      if (i > 0) answer += ",";
      answer += PromotionJson(names[i], "com.ostrak." + names[i], "camp-" + names[i], server_.BaseAddress() + picture,
                              "128x128");
    }
    return answer + "]";
  }

  std::vector<std::string> EntryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : promo().Entries()) names.push_back(entry.response.name);
    return names;
  }

  // The names come back sorted because a directory iterator gives no fixed order. A folder that
  // was never created counts as empty, where the iterator would throw.
  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> files;
    const auto folder = data_.path() / CrossPromo::PROMO_DIR;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }

  ScriptedServer server_;
};

// The first picture's name carries no number, so three entries give data.bin, data1.bin and
// data2.bin. That is also their sorted order, since '.' sorts before '1'. The grid of the first
// entry is 512 / 128 = 4 frames across and 256 / 128 = 2 down.
TEST_F(CrossPromoFetchTest, AGoodAnswerIsSavedAndItsPicturesCachedUnderTheirIndex) {
  const std::string answer = AnswerOf({"alpha", "beta", "gamma"});
  server_.SetPromotionAnswer(200, answer);
  Fetch(server_.BaseAddress());
  EXPECT_EQ(EntryNames(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(CachedFiles(), (std::vector<std::string>{"data.bin", "data1.bin", "data2.bin"}));
  EXPECT_EQ(OfflineData::GetString(CrossPromo::PROMO_SAVE), answer);
  // Only the first picture is in memory after a fetch.
  ASSERT_TRUE(promo().Entries()[0].texture);
  EXPECT_EQ(promo().Entries()[0].gridSize, glm::vec2(4, 2));
  EXPECT_FALSE(promo().Entries()[1].texture);
}

TEST_F(CrossPromoFetchTest, ABadAnswerFallsBackToTheSavedOne) {
  const std::string answer = AnswerOf({"alpha", "beta"});
  server_.SetPromotionAnswer(200, answer);
  Fetch(server_.BaseAddress());

  // Each answer fails at another stage: an object where a list is expected, a list whose name is a
  // number, text that is no JSON, and a valid empty list under status 500. The last shows that the
  // status counts before the body; taken at its word, it would empty the list.
  const std::pair<int, const char*> badAnswers[] = {
      {200, "{\"message\": \"oops\"}"}, {200, "[{\"name\": 3}]"}, {200, "not json"}, {500, "[]"}};
  for (const auto& [status, body] : badAnswers) {
    SCOPED_TRACE(body);
    server_.SetPromotionAnswer(status, body);
    Fetch(server_.BaseAddress());
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(OfflineData::GetString(CrossPromo::PROMO_SAVE), answer) << "the good answer stays saved";
    EXPECT_TRUE(promo().Entries()[0].texture) << "its pictures come down again";
  }
  // Logged searches everything written since the test began, so these two checks cover the four
  // rounds together and not each one.
  EXPECT_TRUE(Logged("[CROSSPROMOTE]"));
  EXPECT_TRUE(Logged("[CrossPromo]Error: "));
}

// The 503 forces the fallback, and the fallback is unreadable too. The key itself has to go, not
// just its value, so that the next run does not trip over the same text.
TEST_F(CrossPromoFetchTest, ASavedAnswerThatDoesNotParseIsDeleted) {
  OfflineData::SetString(CrossPromo::PROMO_SAVE, "[{broken");
  server_.SetPromotionAnswer(503, "");
  Fetch(server_.BaseAddress());
  EXPECT_TRUE(promo().Entries().empty());
  EXPECT_FALSE(OfflineData::ContainsKey(CrossPromo::PROMO_SAVE));
}

// An empty list with status 200 is a good answer, unlike the same body with status 500 above. It
// must clear the entries and overwrite the saved text, or ended promotions would return from the
// fallback.
TEST_F(CrossPromoFetchTest, AnEmptyListReplacesTheOldOne) {
  server_.SetPromotionAnswer(200, AnswerOf({"alpha"}));
  Fetch(server_.BaseAddress());
  server_.SetPromotionAnswer(200, "[]");
  Fetch(server_.BaseAddress());
  EXPECT_TRUE(promo().Entries().empty());
  EXPECT_EQ(OfflineData::GetString(CrossPromo::PROMO_SAVE), "[]");
}

TEST_F(CrossPromoFetchTest, PicturesAreKeptOnlyUnderTheCacheNamesWhateverTheirAddress) {
  // The first address climbs with ../ in both its path and its query, the second names a local
  // file and the third is empty. All three entries stay in the list, but only the first gets a
  // picture, stored by its index as data.bin and not by anything in its address.
  server_.Put("escape.png", PngBytes(8, 8));
  server_.SetPromotionAnswer(
      200, "[" +
               PromotionJson("alpha", "com.a", "", server_.BaseAddress() + "x/../../escape.png?file=../../../evil.bin",
                             "8x8") +
               "," + PromotionJson("beta", "com.b", "", "file:///etc/hostname", "8x8") + "," +
               PromotionJson("gamma", "com.c", "", "", "8x8") + "]");
  Fetch(server_.BaseAddress());
  ASSERT_EQ(promo().Entries().size(), 3u);
  // Only the cache names, and nothing for the entry whose address is no web address.
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{"data.bin"});
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "evil.bin"));
  EXPECT_TRUE(Logged("Picture address refused: file:///etc/hostname"));
}

TEST_F(CrossPromoFetchTest, APictureThatDoesNotDecodeIsLoggedAndItsEntrySkipped) {
  const std::string answer = AnswerOf({"broken", "fine"});
  // This replaces the good picture AnswerOf has just stored, so the download succeeds and only the
  // decoding fails.
  server_.Put("pictures/broken.png", "<html>not a picture</html>");
  server_.SetPromotionAnswer(200, answer);
  Fetch(server_.BaseAddress());
  EXPECT_TRUE(Logged("[CROSSPROMOTE]data.bin: not a PNG or JPEG picture"));
  EXPECT_FALSE(promo().Entries()[0].texture);

  auto& button = MakeButton();
  promo().UpdateButton(&button);
  EXPECT_EQ(button.Index(), 1);
  EXPECT_TRUE(button.HasContent());
  // With two entries, the turn after index 1 would be index 0 again. Staying at 1 shows that the
  // entry without a picture is passed over on later rounds too.
  promo().UpdateButton(&button);
  EXPECT_EQ(button.Index(), 1) << "the broken entry stays skipped";
}

TEST_F(CrossPromoFetchTest, APictureLargerThanTheLimitIsRefused) {
  const std::string answer = AnswerOf({"huge", "wide", "fine"});
  // A genuine small PNG padded with zeros, so that its byte count alone is the reason to refuse
  // it. The wide picture is the opposite case: few bytes, but 5000 pixels on a side where 4096 is
  // the limit. It passes the download and is refused when decoded, which leaves index 2 for the
  // button.
  std::string huge = PngBytes(4, 4);
  huge.resize(Ostrak::CrossPromoPicture::MAX_PICTURE_BYTES + 1024, '\0');
  server_.Put("pictures/huge.png", huge);
  server_.Put("pictures/wide.png", PngBytes(5000, 2));
  server_.SetPromotionAnswer(200, answer);
  Fetch(server_.BaseAddress());
  EXPECT_TRUE(Logged("larger than"));
  EXPECT_FALSE(std::filesystem::exists(CrossPromo::PictureFile(0))) << "the download was stopped and dropped";

  auto& button = MakeButton();
  promo().UpdateButton(&button);
  EXPECT_EQ(button.Index(), 2);
  EXPECT_TRUE(Logged("5000 x 2 pixels"));
}

TEST_F(CrossPromoFetchTest, OneFetchRunsAtATime) {
  server_.SetPromotionAnswer(200, AnswerOf({"alpha"}));
  // Both calls come before any frame has run, so the second finds the first still busy and must
  // send nothing. Fetch cannot be used here because it waits for the end of each request.
  promo().CheckCrossPromoLink(GameInfoFor(server_.BaseAddress()));
  promo().CheckCrossPromoLink(GameInfoFor(server_.BaseAddress()));
  ASSERT_TRUE(RunUntil([this] { return !promo().IsCheckingCrossPromoLink(); }));
  EXPECT_EQ(server_.promotionRequests(), 1);
}

}  // namespace
}  // namespace crosspromo_test

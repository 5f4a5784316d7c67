/*
 * Checks the promotion endpoints from end to end: the list returned for a bundle id, the pictures
 * it links to, and the impression and click links. Every test starts from FetchPromotions and
 * follows links out of its answer; they are absolute, so the server's origin is cut off before Get
 * is called. The expected counts and ids come from the sample content, which a test may change
 * because it works on its own copy.
 */
#include "server/DevServerFixture.h"

#include <cstdint>

namespace {

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Width and height from the IHDR chunk, which a valid PNG has right after its signature.
PngSize ReadPngSize(const std::string& bytes) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), the chunk's length (4) and type (4), then width (4) and
  // height (4), which gives the offsets 12, 16 and 20. The size is tested first because the
  // compare at 12 throws on a shorter string.
  if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    ADD_FAILURE() << "not a PNG";
    return {};
  }
  const auto bigEndian = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed. Bytes
      // 00 00 02 00 give 512.
      value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
  };
  return {bigEndian(16), bigEndian(20)};
}

}  // namespace

class PromoTest : public DevServerTest {
 protected:
  nlohmann::json FetchPromotions(const std::string& bundleId) {
    // The ASSERT macros need a function returning void, so a failed request is recorded here and
    // an empty array returned, which then fails the caller's own check of the list.
    const auto result = Post("player/promo/fetch/v2", CrossPromoRequestBody(bundleId));
    if (!result || result->status != 200) {
      ADD_FAILURE() << "promotion request failed";
      return nlohmann::json::array();
    }
    return nlohmann::json::parse(result->body);
  }
};

TEST_F(PromoTest, PromotionsCarryTheGamesMembersAndAnimatedPictures) {
  const nlohmann::json promotions = FetchPromotions("com.ostrak.puzzles");
  ASSERT_TRUE(promotions.is_array());
  ASSERT_EQ(promotions.size(), 3u);

  const std::vector<std::string> members = {"imageLink",  "clickedLink", "name",  "impressionLink",
                                            "campaignId", "bundleId",    "appId", "resolution"};
  for (const auto& promotion : promotions) {
    std::vector<std::string> names;
    for (const auto& [key, value] : promotion.items()) {
      EXPECT_TRUE(value.is_string()) << key;
      names.push_back(key);
    }
    EXPECT_EQ(names.size(), members.size());

    const std::string imageLink = promotion.at("imageLink");
    // Must hold before the cut below. The origin has no slash at its end, so the remaining path
    // keeps its leading one.
    ASSERT_EQ(imageLink.rfind(server_->origin() + "/", 0), 0u) << imageLink;
    const auto picture = Get(imageLink.substr(server_->origin().size()));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->status, 200) << imageLink;
    const PngSize size = ReadPngSize(picture->body);

    // The game reads the frame edge from the text before the first 'x' and plays the sheet as
    // a grid of such frames.
    const std::string resolution = promotion.at("resolution");
    // "128x128" gives 128; without an 'x' the whole text is parsed.
    const std::uint32_t cell = static_cast<std::uint32_t>(std::stoul(resolution.substr(0, resolution.find('x'))));
    // Stops the test before the remainders and divisions below could divide by zero.
    ASSERT_GT(cell, 0u);
    EXPECT_EQ(size.width % cell, 0u) << imageLink;
    EXPECT_EQ(size.height % cell, 0u) << imageLink;
    EXPECT_GT((size.width / cell) * (size.height / cell), 1u) << imageLink << " is not animated";
  }
  // With the sheet size checked next, this makes 512 / 128 = 4 columns and 256 / 128 = 2 rows, so
  // 8 frames.
  EXPECT_EQ(promotions[0].at("resolution"), "128x128");
  EXPECT_EQ(ReadPngSize(Get("/content/promo/stack-tower.png")->body).width, 512u);
  EXPECT_EQ(ReadPngSize(Get("/content/promo/stack-tower.png")->body).height, 256u);
}

TEST_F(PromoTest, AGameIsNotPromotedToItselfNorWithAMissingPicture) {
  const nlohmann::json others = FetchPromotions("com.ostrak.colorrush");
  ASSERT_EQ(others.size(), 2u);
  for (const auto& promotion : others) {
    EXPECT_NE(promotion.at("bundleId"), "com.ostrak.colorrush");
  }

  // The server is already running and has answered once, so the next fetch also shows that a
  // picture's absence is noticed without a restart.
  std::filesystem::remove(contentDir_ / "promo" / "knot-master.png");
  const nlohmann::json withoutPicture = FetchPromotions("com.ostrak.colorrush");
  ASSERT_EQ(withoutPicture.size(), 1u);
  EXPECT_EQ(withoutPicture[0].at("bundleId"), "com.ostrak.stacktower");
}

TEST_F(PromoTest, ImpressionAndClickLinksAreRecorded) {
  const nlohmann::json promotions = FetchPromotions("com.ostrak.puzzles");
  ASSERT_FALSE(promotions.empty());
  const std::string origin = server_->origin();
  for (const char* link : {"impressionLink", "clickedLink"}) {
    // The game sends these GETs without token and without reading the answer.
    const auto result = Get(promotions[0].at(link).get<std::string>().substr(origin.size()));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 204) << link;
  }
  // The rows name a campaign and a player although the test passed nothing but the link, so the
  // link itself has to carry both. Ordering by id gives the order of the loop above.
  EXPECT_EQ(QueryDatabase("SELECT kind, campaign_id, ostrak_uid FROM promo_link_hits ORDER BY id"),
            (std::vector<std::vector<std::string>>{{"impression", "dev-stack-tower-01", "player-1"},
                                                   {"click", "dev-stack-tower-01", "player-1"}}));

  const auto unknown = Get("/promo/click?campaignId=nobody");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
  const auto missing = Get("/promo/impression");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 400);
}

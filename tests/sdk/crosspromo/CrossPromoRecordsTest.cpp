// The pieces of the cross-promotion that need no backend: frame sizes and grids, store links,
// picture checks, and the platform's link opener.
#include <gtest/gtest.h>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "engine/render/Texture2D.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/CrossPromoData.h"
#include "sdk/CrossPromoPicture.h"
#include "sdk/CrossPromoStoreLink.h"

namespace crosspromo_test {
namespace {

using Ostrak::CrossPromoData;
using Ostrak::CrossPromoPicture;
using Ostrak::CrossPromoStoreLink;

// The whole text before the first x has to be a positive int, with blanks around it and a leading
// plus allowed. So " 64 x64" gives 64, while "12.5x12" is refused rather than cut to 12.
// "99999999999x1" does not fit an int and gives no width instead of a wrapped one. Without an x,
// as in "96", the full text is the number.
TEST(CrossPromoFrameTest, TheFrameWidthIsTheWholeNumberBeforeTheFirstX) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"128x128", 128},
      {"256x64", 256},
      {"96", 96},
      {" 64 x64", 64},
      {"+32x32", 32},
      {"x128", std::nullopt},
      {"abcx12", std::nullopt},
      {"0x0", std::nullopt},
      {"-5x5", std::nullopt},
      {"", std::nullopt},
      {"12.5x12", std::nullopt},
      {"99999999999x1", std::nullopt},
  };
  // The quotes make the empty text and the blanks visible in a failure message.
  for (const auto& [text, width] : cases) EXPECT_EQ(CrossPromoData::FrameWidth(text), width) << '"' << text << '"';
}

// A grid need not be whole: 300 x 100 in frames of 200 gives 1.5 by 0.5, without rounding. An
// unreadable resolution is treated like an empty one, so 512 x 256 falls back to 256-pixel frames
// and gives 2 by 1. The expected values are exact in binary, which is why plain equality works on
// these floats.
TEST(CrossPromoFrameTest, TheGridIsThePictureSizeInFrames) {
  struct Case {
    int width, height;
    const char* resolution;
    glm::vec2 grid;
  };
  const Case cases[] = {
      {512, 256, "128x128", {4, 2}}, {768, 512, "256x256", {3, 2}},
      {512, 256, "", {2, 1}},  // frames of 256 pixels when the answer names none
      {512, 256, "bad", {2, 1}},     {300, 100, "200x200", {1.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    CrossPromoData data;
    data.response.resolution = c.resolution;
    data.texture = std::make_shared<engine::Texture2D>(c.width, c.height);
    data.ComputeFrameGrid();
    EXPECT_EQ(data.gridSize, c.grid) << c.width << "x" << c.height << " " << c.resolution;
    EXPECT_EQ(data.textureSize, glm::vec2(c.width, c.height));
  }
  // The resolution is valid here, so it is the missing texture alone that leaves the grid at zero
  // and the cell at its default size.
  CrossPromoData noPicture;
  noPicture.response.resolution = "128x128";
  noPicture.ComputeFrameGrid();
  EXPECT_EQ(noPicture.gridSize, glm::vec2(0, 0));
  EXPECT_EQ(noPicture.cellSize, CrossPromoData::DEFAULT_CELL_SIZE);
}

TEST(CrossPromoStoreLinkTest, TheStoreLinkCarriesTheCampaignAsATwiceEncodedReferrer) {
  // The bundle id is encoded once and the referrer twice, because the referrer is itself a query
  // inside a query. In the campaign "a&b=c" the '&' becomes %26 and then %2526, and '=' becomes
  // %3D and then %253D. One decoding must still leave the referrer as a single value. An empty
  // campaign drops the whole referrer member.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"com.ostrak.stacktower", "", "market://details?id=com.ostrak.stacktower"},
      {"com.ostrak.stacktower", "summer-24",
       "market://details?id=com.ostrak.stacktower&referrer=campaign_id%253Dsummer-24"},
      // Texts from the network cannot add members to the query.
      {"com.x&id=com.evil", "a&b=c",
       "market://details?id=com.x%26id%3Dcom.evil&referrer=campaign_id%253Da%2526b%253Dc"},
      {"com.x y", "", "market://details?id=com.x%20y"},
  };
  for (const auto& [bundle, campaign, link] : cases) EXPECT_EQ(CrossPromoStoreLink::For(bundle, campaign), link);
}

TEST(CrossPromoPictureTest, PicturesAreCheckedBeforeTheyAreDecoded) {
  const auto decoded = CrossPromoPicture::Decode(PngBytes(512, 256));
  ASSERT_TRUE(decoded) << decoded.error();
  const auto& picture = *decoded;
  EXPECT_EQ(picture->width(), 512);
  EXPECT_EQ(picture->height(), 256);

  // The reason is a fragment that the error text has to contain. An empty one matches every text,
  // so the truncated picture only needs some error, whatever the decoder's wording.
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string tooWide = PngBytes(4097, 1);
  // In a PNG the signature takes 8 bytes and the chunk's length and type 8 more, so the width
  // starts at byte 16 and the height at byte 20, both big-endian: 0x7530 is 30000. The chunk's
  // checksum is left as it was, yet the error must name the size, so the size has to be read
  // before the decoder sees the data.
  std::string hugeHeader = PngBytes(2, 2);
  // IHDR claims 30000 x 30000: a few hundred bytes that would decode into gigabytes.
  hugeHeader[16] = 0, hugeHeader[17] = 0, hugeHeader[18] = 0x75, hugeHeader[19] = 0x30;
  hugeHeader[20] = 0, hugeHeader[21] = 0, hugeHeader[22] = 0x75, hugeHeader[23] = 0x30;
  std::string tooLong = PngBytes(2, 2);
  // One byte over the limit, with an intact picture in front, so only the length can be the cause.
  tooLong.resize(CrossPromoPicture::MAX_PICTURE_BYTES + 1);
  std::string truncated = PngBytes(64, 64);
  truncated.resize(truncated.size() / 2);
  const Case cases[] = {
      {"empty", "", "empty"},
      {"text", "<html>not found</html>", "not a PNG or JPEG"},
      {"too wide", tooWide, "more than 4096 on a side"},
      {"header of a giant", hugeHeader, "30000 x 30000"},
      {"too many bytes", tooLong, "bytes, more than"},
      {"truncated", truncated, ""},
  };
  for (const Case& c : cases) {
    const auto refused = CrossPromoPicture::Decode(c.bytes);
    EXPECT_FALSE(refused) << c.name;
    EXPECT_FALSE(refused.error().empty()) << c.name;
    EXPECT_NE(refused.error().find(c.reason), std::string::npos) << c.name << ": " << refused.error();
  }
}

TEST(UrlOpenerTest, OnlyWebAndStoreAddressesAreOpenedAndStoreOnesAsTheStoresPage) {
  // The list of opened addresses is shared by the whole process. Without the reset, the count of
  // three at the end would include those of earlier tests.
  Platform::UrlOpener::Reset();
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.com/help", "https://example.com/help"},
      {"http://example.com/", "http://example.com/"},
      {"market://details?id=com.a&referrer=campaign_id%253D1",
       "https://play.google.com/store/apps/details?id=com.a&referrer=campaign_id%253D1"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"--help", ""},
      {"https://example.com/a b", ""},
      {"https://example.com/\nx", ""},
      {"", ""},
  };
  // An empty desktop address means refused, and OpenURL must return false for exactly those. Of
  // the nine cases, the https, http and market ones pass. The store link changes only its front
  // part; its query, with the double encoding, is carried over untouched.
  for (const auto& [address, desktop] : cases) {
    EXPECT_EQ(Platform::UrlOpener::DesktopAddress(address), desktop) << address;
    EXPECT_EQ(Platform::UrlOpener::OpenURL(address), *desktop != '\0') << address;
  }
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses().size(), 3u);
  EXPECT_EQ(Platform::UrlOpener::DesktopAddress(std::string(Platform::UrlOpener::MAX_ADDRESS_LENGTH + 1, 'a')), "");
}

}  // namespace
}  // namespace crosspromo_test

// The cross-promotion against the development backend: its three sample promotions with their
// animated sprite sheets, the installed-game filter, the tracking links and the saved answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "sdk/crosspromo/DevServer.h"
#include "engine/render/Texture2D.h"
#include "platform/NativeLibrary.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/JsonHelper.h"
#include "sdk/OfflineData.h"

namespace crosspromo_test {
namespace {

using Ostrak::CrossPromo;

class CrossPromoBackendTest : public CrossPromoTest {
 protected:
  std::vector<std::string> EntryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : promo().Entries()) names.push_back(entry.response.name);
    return names;
  }

  DevServer server_;
};

TEST_F(CrossPromoBackendTest, ThreePromotionsOfWhichOneIsInstalledGiveTwoCachedPictures) {
  auto device = std::make_shared<Platform::DesktopPlatformSettings>();
  device->installedApplications = {"com.ostrak.colorrush"};
  Platform::NativeLibrary::UseSettings(device);
  Fetch(server_.BaseAddress());
  EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Stack Tower", "Knot Master"}));
  EXPECT_TRUE(std::filesystem::is_regular_file(data_.path() / "CrossPromoData" / "data.bin"));
  EXPECT_TRUE(std::filesystem::is_regular_file(data_.path() / "CrossPromoData" / "data1.bin"));
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "CrossPromoData" / "data2.bin"));

  // The 512 x 256 sheet of "128x128" frames is 4 x 2 frames.
  const auto& first = promo().Entries()[0];
  ASSERT_TRUE(first.texture);
  EXPECT_EQ(first.textureSize, glm::vec2(512, 256));
  EXPECT_EQ(first.cellSize, 128);
  EXPECT_EQ(first.gridSize, glm::vec2(4, 2));

  // The whole answer is kept, the installed game included: what is installed may change.
  const auto saved = Ostrak::JsonHelper::getJsonArray<Ostrak::CrossPromoResponse>(
      Ostrak::OfflineData::GetString(CrossPromo::PROMO_SAVE));
  EXPECT_EQ(saved.size(), 3u);
}

TEST_F(CrossPromoBackendTest, TheSecondPictureIsLoadedWhenTheFirstIsShown) {
  Fetch(server_.BaseAddress());
  ASSERT_EQ(promo().Entries().size(), 3u);
  Ostrak::CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  ASSERT_TRUE(promo().Entries()[1].texture);
  EXPECT_EQ(promo().Entries()[1].gridSize, glm::vec2(4, 2));
  promo().UpdateButton(&button);
  promo().UpdateButton(&button);
  EXPECT_EQ(button.Index(), 2);
  EXPECT_EQ(button.Columns(), 3) << "Knot Master: 768 x 512 in frames of 256";
  EXPECT_EQ(button.Rows(), 2);
}

TEST_F(CrossPromoBackendTest, ImpressionsAndTapsReachTheBackendsLinks) {
  Fetch(server_.BaseAddress());
  Ostrak::CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  button.Pressed();
  using Hit = std::pair<std::string, std::string>;
  const std::vector<Hit> expected{{"click", "dev-stack-tower-01"}, {"impression", "dev-stack-tower-01"}};
  ASSERT_TRUE(RunUntil([&] { return server_.PromoLinkHits().size() >= 2; }, std::chrono::seconds(5)));
  // The two are separate requests in flight at once: either may arrive first.
  std::vector<Hit> hits = server_.PromoLinkHits();
  std::sort(hits.begin(), hits.end());
  EXPECT_EQ(hits, expected);
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses(),
            std::vector<std::string>{
                "market://details?id=com.ostrak.stacktower&referrer=campaign_id%253Ddev-stack-tower-01"});
}

TEST_F(CrossPromoBackendTest, WithTheBackendGoneTheSavedAnswerStands) {
  Fetch(server_.BaseAddress());
  ASSERT_EQ(promo().Entries().size(), 3u);
  server_.Stop();
  Fetch(server_.BaseAddress());
  EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Stack Tower", "Color Rush", "Knot Master"}));
  EXPECT_TRUE(Logged("[CrossPromo]Error: "));
  // The pictures could not come down again; a button without a picture falls back to what else
  // there is.
  LoadDefault();
  Ostrak::CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  EXPECT_EQ(button.Index(), CrossPromo::DEFAULT_INDEX);
}

}  // namespace
}  // namespace crosspromo_test

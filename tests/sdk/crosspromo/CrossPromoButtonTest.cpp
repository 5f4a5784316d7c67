// Filling the promotion buttons: which entry, native ad or default a button shows, how its
// picture walks through its frames, what a tap opens and what is reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "sdk/crosspromo/ScriptedServer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/NativeAd.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "sdk/NativeAdPanel.h"
#include "sdk/TrackingManager.h"

namespace crosspromo_test {
namespace {

using Ostrak::CrossPromo;
using Ostrak::CrossPromoButton;
using Ostrak::NativeAdItem;
using Platform::NativeAdNetwork;

class CrossPromoButtonTest : public CrossPromoTest {
 protected:
  // Entries of the given names and campaigns, 512 x 256 sheets of 128-pixel frames.
  void FetchEntries(const std::vector<std::pair<std::string, std::string>>& games) {
    // The list is built by hand: once the text is longer than the opening bracket an entry is
    // already there and a comma goes first, so two games give [a,b] and none gives [].
    std::string answer = "[";
    for (const auto& [name, campaign] : games) {
      server_.Put(name + ".png", PngBytes(512, 256));
      if (answer.size() > 1) answer += ",";
      answer += PromotionJson(name, "com.ostrak." + name, campaign, server_.BaseAddress() + name + ".png", "128x128");
    }
    server_.SetPromotionAnswer(200, answer + "]");
    Fetch(server_.BaseAddress());
  }

  static glm::vec4 FrameRect(const CrossPromoButton& button) {
    // x and y are the share of the sheet one frame covers, z and w the offset of its lower-left
    // corner: 0.25 by 0.5 for a 4 by 2 sheet.
    return button.image->material()->GetVector("_Texture_ST");
  }

  static std::vector<std::string> CrossPromoEvents() {
    std::vector<std::string> events;
    for (const auto& event : Ostrak::TrackingManager::Instance()->QueuedCrossPromoEvents())
      events.push_back(event.eventName + ":" + event.value);
    return events;
  }

  // Native ads kept ready: the ad networks are up, and each request is answered with an ad.
  void FillNativeAds(std::size_t count) {
    // count is a total, not an addition: ads already held count towards it. A failed ASSERT only
    // leaves this helper, and the test that called it goes on.
    promo().OnAdNetworksSetUp();
    while (promo().NativeAdItems().size() < count) {
      ASSERT_TRUE(RunUntil([] { return NativeAdNetwork::PendingLoads() > 0; }));
      NativeAdNetwork::AnswerLoad();
      RunFrames(2);
    }
  }

  ScriptedServer server_;
};

TEST_F(CrossPromoButtonTest, ThePictureWalksThroughItsFramesAtTwentyPerSecond) {
  FetchEntries({{"alpha", "c1"}});
  CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  ASSERT_TRUE(button.HasContent());
  EXPECT_EQ(button.Index(), 0);
  EXPECT_EQ(button.Columns(), 4);
  EXPECT_EQ(button.Rows(), 2);
  EXPECT_EQ(button.image->texture(), promo().Entries()[0].texture);
  EXPECT_EQ(button.GameName->text(), "alpha");
  // Frame 0 is the top-left cell; texture rows count from the bottom.
  EXPECT_EQ(FrameRect(button), glm::vec4(0.25f, 0.5f, 0.0f, 0.5f));

  struct Expected {
    int frames;  // 1/60 s frames run so far
    int frame;
    glm::vec4 rect;
  };
  // A picture frame lasts 0.05 s, or three frames of 1/60 s. After 4 of those the picture is at
  // frame 1; after 16 at frame 5, which is column 1 of the lower row, so the offset is 0.25, 0;
  // after 25 at frame 8, which wraps to 0. None of the counts is a multiple of three, where
  // rounding would decide which frame shows.
  const Expected steps[] = {
      {4, 1, {0.25f, 0.5f, 0.25f, 0.5f}},
      {16, 5, {0.25f, 0.5f, 0.25f, 0.0f}},
      {25, 0, {0.25f, 0.5f, 0.0f, 0.5f}},  // eight frames take 0.4 s, then the sheet starts again
  };
  int run = 0;
  for (const Expected& step : steps) {
    // The table holds totals, so only the difference is run: 4, then 12, then 9.
    RunFrames(step.frames - run);
    run = step.frames;
    EXPECT_EQ(button.Frame(), step.frame) << "after " << run << " frames";
    const glm::vec4 rect = FrameRect(button);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i], step.rect[i], 1e-6) << "after " << run << " frames";
  }
}

TEST_F(CrossPromoButtonTest, EachButtonAnimatesThroughAMaterialOfItsOwn) {
  CrossPromoButton& first = MakeButton();
  CrossPromoButton& second = MakeButton();
  ASSERT_TRUE(first.image->material());
  // Moving to a frame changes _Texture_ST in the material, so buttons sharing one would all show
  // the same frame.
  EXPECT_NE(first.image->material(), second.image->material());
  EXPECT_TRUE(first.image->material()->AssetPath().empty()) << "a copy, not the shared asset";
}

TEST_F(CrossPromoButtonTest, ButtonsTakeTheEntriesInTurnAndOnlyTwoPicturesStayInMemory) {
  FetchEntries({{"alpha", "c1"}, {"beta", "c2"}, {"gamma", "c3"}});
  CrossPromoButton& button = MakeButton();
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    promo().UpdateButton(&button);
    shown.push_back(button.Index());
    const auto withPicture =
        std::count_if(promo().Entries().begin(), promo().Entries().end(),
                      [](const Ostrak::CrossPromoData& entry) { return entry.texture != nullptr; });
    // Checked after each update, so the limit also covers the step where the list wraps from gamma
    // back to alpha.
    EXPECT_LE(withPicture, 2);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
  // Each update reports an impression of the entry it shows, so the second round reports alpha and
  // beta again.
  EXPECT_EQ(CrossPromoEvents(), (std::vector<std::string>{"impression_cross_promo:c1", "impression_cross_promo:c2",
                                                          "impression_cross_promo:c3", "impression_cross_promo:c1",
                                                          "impression_cross_promo:c2"}));
}

TEST_F(CrossPromoButtonTest, ASingleEntryKeepsItsPictureOverRepeatedUpdates) {
  FetchEntries({{"alpha", "c1"}});
  CrossPromoButton& button = MakeButton();
  // With one entry the next one is the entry itself, so dropping the picture shown before would
  // drop the picture still in use.
  for (int i = 0; i < 3; ++i) {
    promo().UpdateButton(&button);
    EXPECT_EQ(button.Index(), 0);
    ASSERT_TRUE(promo().Entries()[0].texture);
    EXPECT_EQ(button.image->texture(), promo().Entries()[0].texture);
  }
}

TEST_F(CrossPromoButtonTest, ATapOpensTheStorePageWithTheCampaignWhenThereIsOne) {
  FetchEntries({{"alpha", ""}, {"beta", "summer"}});
  CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  button.Pressed();
  promo().UpdateButton(&button);
  button.Pressed();
  // An empty campaign leaves the referrer out altogether. Otherwise the equals sign is
  // percent-encoded twice, to %3D and then to %253D, so that it is still encoded after the address
  // has been decoded once.
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses(),
            (std::vector<std::string>{"market://details?id=com.ostrak.alpha",
                                      "market://details?id=com.ostrak.beta&referrer=campaign_id%253Dsummer"}));
  const auto events = CrossPromoEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "clicked_cross_promo:summer"), events.end());
}

TEST_F(CrossPromoButtonTest, WithNothingElseTheButtonShowsThePackagedPromotionWhichItsPressDoesNotOpen) {
  LoadDefault();
  ASSERT_TRUE(promo().HasDefaultCrossPromo());
  CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  EXPECT_TRUE(button.sceneObject().activeSelf());
  EXPECT_EQ(button.Index(), CrossPromo::DEFAULT_INDEX);
  EXPECT_EQ(button.GameName->text(), "Stack Tower");
  EXPECT_EQ(button.Columns(), 4);
  button.Pressed();
  EXPECT_TRUE(Platform::UrlOpener::OpenedAddresses().empty());
  EXPECT_TRUE(CrossPromoEvents().empty()) << "the packaged promotion is not reported";
  // The tap handler itself does open the store page for the default index, without a referrer; it
  // is the press of the button that stops short of it.
  promo().OnCrossPromoTap(CrossPromo::DEFAULT_INDEX);
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses(),
            std::vector<std::string>{"market://details?id=com.ostrak.stacktower"});
}

TEST_F(CrossPromoButtonTest, TurnedOffByTheConfigurationEveryButtonHidesEvenWithADefault) {
  // Both a default and a fetched entry are ready, so only the switch can account for the hidden
  // button.
  LoadDefault();
  FetchEntries({{"alpha", "c1"}});
  promo().isEnableCP = false;
  CrossPromoButton& button = MakeButton();
  engine::SceneObject& replacement = *engine::SceneObject::Create("Replacement");
  // Starts hidden, so that its being active later shows that UpdateButton turned it on.
  replacement.SetActive(false);
  button.replacementObject = &replacement;
  promo().UpdateButton(&button);
  EXPECT_FALSE(button.sceneObject().activeSelf());
  EXPECT_TRUE(replacement.activeSelf());
  EXPECT_FALSE(button.HasContent());
}

TEST_F(CrossPromoButtonTest, WithNoPromotionNoAdAndNoDefaultTheButtonHides) {
  CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  EXPECT_FALSE(button.sceneObject().activeSelf());
}

TEST_F(CrossPromoButtonTest, TheDataOfAnEntryIsClampedIntoTheList) {
  // An empty list has nothing to clamp to, so neutral values come back. With two entries 7 becomes
  // index 1 and -5 becomes index 0.
  EXPECT_EQ(promo().GetTexture(0), nullptr);
  EXPECT_EQ(promo().GetGameName(3), "");
  EXPECT_EQ(promo().GetGridSize(0), glm::vec2(0, 0));
  FetchEntries({{"alpha", "c1"}, {"beta", "c2"}});
  EXPECT_EQ(promo().GetGameName(7), "beta");
  EXPECT_EQ(promo().GetGameName(-5), "alpha");
  EXPECT_EQ(promo().GetGridSize(0), glm::vec2(4, 2));
}

TEST_F(CrossPromoButtonTest, NativeAdsAreKeptReadyOnlyOnceTheAdNetworksAreUpAndWhileThereAreNoPromotions) {
  // Six seconds is longer than the five-second request interval, so the zero cannot come from a
  // timer that has not run out.
  RunFrames(6 * 60);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 0u) << "before the ad networks are set up";
  promo().OnAdNetworksSetUp();
  RunFrames(1);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 1u);
  EXPECT_TRUE(promo().IsRequestingNativeAd());
  NativeAdNetwork::AnswerLoad();
  RunFrames(2);
  ASSERT_EQ(promo().NativeAdItems().size(), 1u);
  RunFrames(4 * 60);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 1u) << "five seconds between requests";
  // Since the first request 2 + 240 + 65 frames have run, 307 in all or about 5.1 s, just past the
  // interval; the check before stood at 242, about 4 s.
  RunFrames(60 + 5);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 2u);

  // One ad is held and the second request is still open, so filling up to five takes three more
  // requests, five in all.
  FillNativeAds(5);
  RunFrames(10 * 60);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 5u) << "five are enough";
}

TEST_F(CrossPromoButtonTest, AfterANativeAdFailedNoFurtherOnesAreRequested) {
  promo().OnAdNetworksSetUp();
  // The request stays unanswered past the interval, and still no second one is sent.
  RunFrames(6 * 60);
  ASSERT_EQ(NativeAdNetwork::LoadRequests(), 1u);
  NativeAdNetwork::AnswerLoad("No fill");
  RunFrames(30 * 60);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 1u);
  EXPECT_TRUE(Logged("Native ad failed to load with error: No fill"));
}

TEST_F(CrossPromoButtonTest, NoNativeAdIsRequestedWhileThereArePromotions) {
  FetchEntries({{"alpha", "c1"}});
  promo().OnAdNetworksSetUp();
  RunFrames(10 * 60);
  EXPECT_EQ(NativeAdNetwork::LoadRequests(), 0u);
}

TEST_F(CrossPromoButtonTest, OneButtonAtATimeShowsANativeAdUntilItIsCleared) {
  LoadDefault();
  FillNativeAds(2);
  CrossPromoButton& first = MakeButton();
  CrossPromoButton& second = MakeButton();
  promo().UpdateButton(&first);
  EXPECT_EQ(first.Index(), CrossPromo::NATIVE_AD_INDEX);
  EXPECT_TRUE(first.nativeAdPanel->sceneObject().activeSelf());
  EXPECT_FALSE(first.normalPanel->activeSelf());
  ASSERT_TRUE(first.HeldNativeAd());
  EXPECT_EQ(first.HeldNativeAd()->status, NativeAdItem::IN_USE);
  EXPECT_EQ(first.nativeAdPanel->advertiserName->text(), first.HeldNativeAd()->ad->AdvertiserName());
  EXPECT_EQ(promo().NativeAdButton(), &first);

  promo().UpdateButton(&second);
  EXPECT_EQ(second.Index(), CrossPromo::DEFAULT_INDEX) << "the native ad belongs to the first button";

  // Taken before clearing, so the item can still be examined once the button has let go of it and
  // the list has dropped it.
  const auto held = first.HeldNativeAd();
  promo().ClearActiveNativeAd();
  // Clearing puts the default on the button and does not hand it the second ad, which is still
  // ready.
  EXPECT_EQ(first.Index(), CrossPromo::DEFAULT_INDEX);
  EXPECT_EQ(held->status, NativeAdItem::DONE);
  EXPECT_EQ(promo().NativeAdButton(), nullptr);
  RunFrames(1);
  EXPECT_EQ(promo().NativeAdItems().size(), 1u) << "a finished native ad is dropped";
  EXPECT_TRUE(held->ad->IsDisposed());

  promo().UpdateButton(&second);
  EXPECT_EQ(second.Index(), CrossPromo::NATIVE_AD_INDEX) << "now the second may take the other one";
  // No frame runs after this, so the item is already marked DONE but still in the list, which is
  // why front() has something to return.
  engine::DestroyImmediate(&second.sceneObject());
  EXPECT_EQ(promo().NativeAdButton(), nullptr) << "a destroyed button gives up its native ad";
  EXPECT_EQ(promo().NativeAdItems().front()->status, NativeAdItem::DONE);
}

TEST_F(CrossPromoButtonTest, AButtonDoesNotTapThroughANativeAd) {
  FillNativeAds(1);
  CrossPromoButton& button = MakeButton();
  promo().UpdateButton(&button);
  ASSERT_EQ(button.Index(), CrossPromo::NATIVE_AD_INDEX);
  button.Pressed();
  EXPECT_TRUE(Platform::UrlOpener::OpenedAddresses().empty());
}

}  // namespace
}  // namespace crosspromo_test

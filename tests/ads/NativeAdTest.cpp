// The native-ad stand-in and the panel that lays a native ad out: loads answered on the main
// thread, pictures in the registered views, impressions once shown, taps as clicks, and silence
// after the ad is disposed of or its host object is gone.
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/AdChoices.h"
#include "platform/nativeads/NativeAd.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "platform/nativeads/NativeAdTapArea.h"
#include "sdk/NativeAdPanel.h"

namespace ads_test {
namespace {

using Platform::NativeAd;
using Platform::NativeAdNetwork;

constexpr const char* PLACEMENT = "123456789012345_678901234567890";

// Ads from MakeAd append their notifications to one list, so a test compares their order and
// number as well as their content. Loads wait until a test answers them.
class NativeAdTest : public AdsTest {
 protected:
  // Has to happen in the constructor: the base SetUp builds the world and reads this flag while
  // doing so.
  NativeAdTest() { withMediation_ = false; }

  void SetUp() override {
    AdsTest::SetUp();
    // Comes after the base SetUp, which resets the native network while starting the world. The
    // host is also created in that new world.
    NativeAdNetwork::SetScripted(true);
    host_ = engine::SceneObject::Create("ViewStack");
  }

  // A loaded ad whose notifications land in `notices`.
  std::shared_ptr<NativeAd> LoadedAd() {
    // Leaves "loaded" and "media" in the list, so tests that look at later notices clear it first.
    auto ad = MakeAd();
    ad->LoadAd();
    EXPECT_TRUE(NativeAdNetwork::AnswerLoad());
    RunFrames(2);
    return ad;
  }

  std::shared_ptr<NativeAd> MakeAd() {
    auto ad = std::make_shared<NativeAd>(PLACEMENT);
    // The handlers are in place before any caller starts a load, so no notice can be missed. They
    // capture the fixture, whose list they write to.
    ad->RegisterGameObject(host_);
    ad->NativeAdDidLoad = [this] { notices.push_back("loaded"); };
    ad->NativeAdDidDownloadMedia = [this] { notices.push_back("media"); };
    ad->NativeAdDidFailWithError = [this](const std::string& error) { notices.push_back("failed: " + error); };
    ad->NativeAdWillLogImpression = [this] { notices.push_back("impression"); };
    ad->NativeAdDidClick = [this] { notices.push_back("click"); };
    return ad;
  }

  // The native-ad half of the promotion button template, laid out on a canvas.
  Ostrak::NativeAdPanel& Panel() {
    engine::SceneObject& canvas = *engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const auto button = engine::Resources::Load<engine::Template>("UI/Ads/CrossPromoButton");
    EXPECT_TRUE(button);
    engine::SceneObject* copy = engine::Instantiate(*button, &canvas.transform());
    // The search includes inactive objects and the panel is then switched on, so the tests don't
    // depend on how the template leaves it.
    auto* panel = copy->GetComponentInChildren<Ostrak::NativeAdPanel>(true);
    panel->sceneObject().SetActive(true);
    return *panel;
  }

  engine::SceneObject* host_ = nullptr;
  std::vector<std::string> notices;
};

// AnswerLoad only settles the outcome. The handlers run during the next frame, which is why the
// list is still empty right after the answer and holds both notices one frame later.
TEST_F(NativeAdTest, ALoadAnswersOnALaterFrameWithTextsThenPictures) {
  auto ad = MakeAd();
  ad->LoadAd();
  EXPECT_EQ(NativeAdNetwork::PendingLoads(), 1u);
  EXPECT_FALSE(ad->IsValid());
  ASSERT_TRUE(NativeAdNetwork::AnswerLoad());
  EXPECT_TRUE(notices.empty()) << "never inside the call";
  RunFrames(1);
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded", "media"}));
  EXPECT_TRUE(ad->IsValid());
  EXPECT_FALSE(ad->AdvertiserName().empty());
  EXPECT_FALSE(ad->CallToAction().empty());
  ASSERT_TRUE(ad->MediaTexture());
  EXPECT_GT(ad->MediaTexture()->width(), 0);
  ad->Dispose();
}

TEST_F(NativeAdTest, AFailedLoadSaysWhyAndLeavesTheAdInvalid) {
  auto ad = MakeAd();
  ad->LoadAd();
  // The text given here is what the failure handler must receive, and it replaces "loaded" and
  // "media" altogether.
  NativeAdNetwork::AnswerLoad("No fill");
  RunFrames(1);
  EXPECT_EQ(notices, std::vector<std::string>{"failed: No fill"});
  EXPECT_FALSE(ad->IsValid());
}

// Covers two ways to fall silent. The first ad is disposed of after its answer but before the
// frame that would deliver it, so a notice already on its way must be dropped too. The second
// loses its host while the load still waits for an answer.
TEST_F(NativeAdTest, ADisposedAdOrOneWhoseHostIsGoneStaysSilent) {
  auto disposed = MakeAd();
  disposed->LoadAd();
  NativeAdNetwork::AnswerLoad();
  disposed->Dispose();
  RunFrames(1);
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(disposed->IsValid());

  // Has to be made before the host is destroyed, because MakeAd registers that host with the ad.
  // The list was never cleared, so the last check covers both ads.
  auto orphan = MakeAd();
  orphan->LoadAd();
  engine::DestroyImmediate(host_);
  NativeAdNetwork::AnswerLoad();
  RunFrames(1);
  EXPECT_TRUE(notices.empty());
}

TEST_F(NativeAdTest, ThePanelShowsTheAdAndItsViewsTurnTapsIntoClicks) {
  auto ad = LoadedAd();
  notices.clear();
  Ostrak::NativeAdPanel& panel = Panel();
  panel.Setup(ad);
  EXPECT_EQ(panel.advertiserName->text(), ad->AdvertiserName());
  EXPECT_EQ(panel.body->text(), ad->Body());
  EXPECT_EQ(panel.socialContext->text(), ad->SocialContext());
  EXPECT_EQ(panel.sponsored->text(), "Sponsored");
  EXPECT_EQ(panel.callToActionButton->sceneObject().GetComponentInChildren<engine::Text>()->text(), ad->CallToAction());
  EXPECT_EQ(panel.mediaView->GetComponent<engine::RawImage>()->texture(), ad->MediaTexture());
  EXPECT_EQ(panel.iconImage->GetComponent<engine::RawImage>()->texture(), ad->IconTexture());
  EXPECT_EQ(panel.adChoices->ad(), ad);
  EXPECT_TRUE(panel.adChoices->sceneObject().activeSelf());

  // The impression comes from running frames with the panel showing, not from Setup itself. The
  // five further frames would expose an impression logged once per frame.
  RunFrames(2);
  EXPECT_EQ(notices, std::vector<std::string>{"impression"});
  RunFrames(5);
  EXPECT_EQ(notices, std::vector<std::string>{"impression"}) << "one impression per ad";

  // Both routes to a click are tried, the tap area on the picture and the button's own event. Each
  // adds one "click", delivered a frame later.
  engine::PointerEventData tap;
  panel.mediaView->GetComponent<Platform::NativeAdTapArea>()->OnPointerClick(tap);
  panel.callToActionButton->onClick().Invoke();
  RunFrames(1);
  EXPECT_EQ(notices, (std::vector<std::string>{"impression", "click", "click"}));

  panel.adChoices->OnPointerClick(tap);
  // The list of opened addresses is emptied when the world starts, so a size of one also shows
  // that the two clicks before opened nothing through it.
  ASSERT_EQ(Platform::UrlOpener::OpenedAddresses().size(), 1u);
  EXPECT_EQ(Platform::UrlOpener::OpenedAddresses()[0], settings().adChoicesLink);

  ad->Dispose();
  panel.callToActionButton->onClick().Invoke();
  RunFrames(1);
  // Three is the one impression and the two earlier clicks, so the press after Dispose added
  // nothing.
  EXPECT_EQ(notices.size(), 3u) << "a disposed ad takes no clicks";
}

TEST_F(NativeAdTest, AnAdOnAHiddenPanelLogsNoImpression) {
  auto ad = LoadedAd();
  notices.clear();
  Ostrak::NativeAdPanel& panel = Panel();
  // Hidden before Setup, so the ad never has a visible frame until the panel is switched on below.
  // The impression is then logged after all: hiding delays it and doesn't use it up.
  panel.sceneObject().SetActive(false);
  panel.Setup(ad);
  RunFrames(3);
  EXPECT_TRUE(notices.empty());
  panel.sceneObject().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(notices, std::vector<std::string>{"impression"});
  ad->Dispose();
}

TEST_F(NativeAdTest, SetupWithoutAnAdChangesNothing) {
  Ostrak::NativeAdPanel& panel = Panel();
  panel.advertiserName->SetText("kept");
  panel.Setup(nullptr);
  EXPECT_EQ(panel.advertiserName->text(), "kept");
  // Panel() switches on the panel's own object only. The ad-choices mark is expected to stay off
  // until Setup gets a real ad, as the test of a shown ad checks.
  EXPECT_FALSE(panel.adChoices->sceneObject().activeSelf());
}

}  // namespace
}  // namespace ads_test

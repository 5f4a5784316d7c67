// The stand-in of the ad-mediation SDK as a real network would behave: delayed answers on the
// main thread, fill and failure from the settings, drawn ads, and shown ads that end by their
// close button or, headless, by themselves.
#include <gtest/gtest.h>

#include <optional>

#include "ads/AdsTest.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedBannerAd.h"
#include "platform/ads/SimulatedFullscreenAd.h"
#include "support/TempFolder.h"

namespace ads_test {
namespace {

using Platform::AdFormat;
using Platform::AdMediationSdk;

// Answers come from the simulation itself here, so tests wait for them by running time instead of
// calling AnswerLoad. They steer it by changing the shared settings object, which stays in force
// when the world is replaced.
class SimulatedAdNetworkTest : public AdsTest {
 protected:
  // Set in the constructor because the base SetUp already reads it when it builds the world.
  SimulatedAdNetworkTest() { withMediation_ = false; }

  void SetUp() override {
    AdsTest::SetUp();
    // Must follow the base SetUp, which turns scripted answers on.
    AdMediationSdk::SetScripted(false);
    // Equal limits leave one possible delay, 2 s or 40 frames, and a fill rate of 1 makes loads
    // succeed. Tests that need a failure change this themselves.
    settings().loadDelayMin = settings().loadDelayMax = 2.0f;
    settings().fillRate = 1.0f;
  }

  // Each unit is registered for one format before the SDK starts, and a request for it under
  // another format fails. The base fixture sets the start delay to 0, so two frames are enough.
  void StartSdk() {
    AdMediationSdk::LoadBannerPluginsForAdUnits({BANNER_UNIT});
    AdMediationSdk::LoadInterstitialPluginsForAdUnits({INTERSTITIAL_UNIT});
    AdMediationSdk::LoadRewardedVideoPluginsForAdUnits({REWARDED_UNIT});
    AdMediationSdk::InitializeSdk(BANNER_UNIT);
    RunFrames(2);
    ASSERT_TRUE(AdMediationSdk::IsSdkInitialized());
  }

  // Loads an interstitial or rewarded video and waits for it.
  void LoadFullscreen(AdFormat format) {
    bool loaded = false;
    // The handler writes to a local variable, so the subscription must end before this method
    // returns.
    const auto subscription =
        format == AdFormat::Interstitial
            ? AdMediationSdk::OnInterstitialLoadedEvent.Subscribe([&](const std::string&) { loaded = true; })
            : AdMediationSdk::OnRewardedVideoLoadedEvent.Subscribe([&](const std::string&) { loaded = true; });
    if (format == AdFormat::Interstitial)
      AdMediationSdk::RequestInterstitialAd(INTERSTITIAL_UNIT);
    else
      AdMediationSdk::RequestRewardedVideo(REWARDED_UNIT);
    // 44 frames against a delay of 40, which leaves four to spare for delivery.
    RunSeconds(2.2);
    EXPECT_TRUE(loaded);
    AdMediationSdk::OnInterstitialLoadedEvent.Unsubscribe(subscription);
    AdMediationSdk::OnRewardedVideoLoadedEvent.Unsubscribe(subscription);
  }

  // Null while no full-screen ad is up, which tests use to see that the ad's screen has gone.
  static Platform::SimulatedFullscreenAd* Screen() {
    return engine::World::Current().FindObjectOfType<Platform::SimulatedFullscreenAd>();
  }
  // The close button, when it shows.
  static engine::Button* CloseButton() {
    auto* screen = Screen();
    return screen ? screen->sceneObject().GetComponentInChildren<engine::Button>() : nullptr;
  }
};

TEST_F(SimulatedAdNetworkTest, ALoadAnswersAfterItsDelayAndNeverInsideTheCall) {
  StartSdk();
  // Empty means no answer yet, so the checks before and after the delay need no separate flag.
  std::optional<double> loadedAt;
  AdMediationSdk::OnBannerLoadedEvent.Subscribe([&](const std::string& unit, float height) {
    EXPECT_EQ(unit, BANNER_UNIT);
    EXPECT_EQ(height, 50.0f);
    loadedAt = Now();
  });
  const double requestedAt = Now();
  AdMediationSdk::RequestBanner(BANNER_UNIT, Platform::BannerPosition::BottomCenter, {});
  EXPECT_FALSE(loadedAt);
  // 38 frames, two short of the delay. The six that follow bring the total to 2.2 s.
  RunSeconds(1.9);
  EXPECT_FALSE(loadedAt);
  RunSeconds(0.3);
  ASSERT_TRUE(loadedAt);
  // The margin is two frames of 0.05 s plus a little for rounding.
  EXPECT_NEAR(*loadedAt - requestedAt, 2.0, 0.11);
}

// Three requests fail for three different reasons, and the order of the steps keeps the reasons
// apart.
TEST_F(SimulatedAdNetworkTest, LoadsFailWithTheConfiguredTextsAndForUnknownUnits) {
  settings().fillRate = 0;
  // With a single text in the list, the error to expect is certain.
  settings().failureTexts = {"Out of ads"};
  std::vector<std::string> failures;
  AdMediationSdk::OnInterstitialFailedEvent.Subscribe(
      [&](const std::string&, const std::string& error) { failures.push_back(error); });
  // Sent before StartSdk. The fill rate is already 0, yet the error must name the missing start,
  // so that check comes before the one for fill.
  AdMediationSdk::RequestInterstitialAd(INTERSTITIAL_UNIT);
  RunSeconds(2.2);
  StartSdk();
  AdMediationSdk::RequestInterstitialAd(INTERSTITIAL_UNIT);
  RunSeconds(2.2);
  // Fill is certain again, so the last failure can only come from asking for an interstitial with
  // the unit registered for rewarded video.
  settings().fillRate = 1;
  AdMediationSdk::RequestInterstitialAd(REWARDED_UNIT);
  RunSeconds(2.2);
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0], "SDK is not initialized");
  EXPECT_EQ(failures[1], "Out of ads");
  EXPECT_NE(failures[2].find("is not set up for interstitial"), std::string::npos);
}

TEST_F(SimulatedAdNetworkTest, HeadlessRunsCloseShownAdsOnceTheirLengthHasRun) {
  settings().interstitialLength = 5;
  settings().rewardedLength = 8;
  StartSdk();
  std::vector<std::string> notices;
  AdMediationSdk::OnInterstitialDismissedEvent.Subscribe([&](const std::string&) { notices.push_back("dismissed"); });
  AdMediationSdk::OnRewardedVideoReceivedRewardEvent.Subscribe(
      [&](const std::string&, const std::string& label, float amount) {
        notices.push_back("reward " + label + " " + std::to_string(static_cast<int>(amount)));
      });
  AdMediationSdk::OnRewardedVideoClosedEvent.Subscribe([&](const std::string&) { notices.push_back("closed"); });

  LoadFullscreen(AdFormat::Interstitial);
  AdMediationSdk::ShowInterstitialAd(INTERSTITIAL_UNIT);
  // Stops 0.2 s short of the 5 s length. The next 0.4 s carries the ad past its end, to 5.2 s.
  RunSeconds(4.8);
  EXPECT_TRUE(notices.empty());
  EXPECT_NE(Screen(), nullptr);
  RunSeconds(0.4);
  EXPECT_EQ(notices, std::vector<std::string>{"dismissed"});
  // The screen object may outlast the dismissal by a frame, so one more runs before it is looked
  // up.
  RunFrames(1);
  EXPECT_EQ(Screen(), nullptr) << "the screen goes with the ad";

  LoadFullscreen(AdFormat::RewardedVideo);
  AdMediationSdk::ShowRewardedVideo(REWARDED_UNIT);
  RunSeconds(8.3);
  // The reward has to arrive before the close. The list still begins with the interstitial's
  // "dismissed", as nothing cleared it.
  EXPECT_EQ(notices, (std::vector<std::string>{"dismissed", "reward coins 1", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, InAWindowTheAdWaitsForItsCloseButton) {
  UseWindowMode();
  // Needed a second time, because UseWindowMode restarts the world with scripted answers on. The
  // delay and fill rate from SetUp still hold.
  AdMediationSdk::SetScripted(false);
  settings().interstitialLength = 3;
  settings().interstitialClosableEarly = false;
  StartSdk();
  int dismissed = 0;
  AdMediationSdk::OnInterstitialDismissedEvent.Subscribe([&](const std::string&) { ++dismissed; });
  LoadFullscreen(AdFormat::Interstitial);
  AdMediationSdk::ShowInterstitialAd(INTERSTITIAL_UNIT);
  RunFrames(2);
  EXPECT_EQ(CloseButton(), nullptr) << "no way out before the countdown ends";
  // Far beyond the 3 s length, at which a headless run would have closed the ad. Here the
  // countdown only brings up the button, and the dismissal waits for the press.
  RunSeconds(10);
  EXPECT_EQ(dismissed, 0);
  ASSERT_NE(CloseButton(), nullptr);
  CloseButton()->onClick().Invoke();
  RunFrames(2);
  EXPECT_EQ(dismissed, 1);
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoClosedBeforeItsEndGrantsNothing) {
  UseWindowMode();
  AdMediationSdk::SetScripted(false);
  // Pressing the button at about 5 s of 15 is clearly too early for the reward, but the close must
  // still be reported.
  settings().rewardedLength = 15;
  settings().rewardedClosableEarly = true;
  StartSdk();
  int rewards = 0, closed = 0;
  AdMediationSdk::OnRewardedVideoReceivedRewardEvent.Subscribe(
      [&](const std::string&, const std::string&, float) { ++rewards; });
  AdMediationSdk::OnRewardedVideoClosedEvent.Subscribe([&](const std::string&) { ++closed; });
  LoadFullscreen(AdFormat::RewardedVideo);
  AdMediationSdk::ShowRewardedVideo(REWARDED_UNIT);
  RunSeconds(5);
  ASSERT_NE(CloseButton(), nullptr);
  CloseButton()->onClick().Invoke();
  RunFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(SimulatedAdNetworkTest, ALoadedBannerIsDrawnAtTheBottomUntilHidden) {
  StartSdk();
  int impressions = 0;
  AdMediationSdk::OnImpressionTrackedEvent.Subscribe(
      [&](const std::string& unit, const Platform::ImpressionData& data) {
        EXPECT_EQ(unit, BANNER_UNIT);
        EXPECT_EQ(data.adGroupType, "banner");
        ++impressions;
      });
  AdMediationSdk::RequestBanner(BANNER_UNIT, Platform::BannerPosition::BottomCenter, {});
  RunSeconds(2.2);
  auto* banner = engine::World::Current().FindObjectOfType<Platform::SimulatedBannerAd>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(AdMediationSdk::IsBannerVisible());
  EXPECT_EQ(impressions, 1);
  const auto* frame =
      banner->sceneObject().transform().GetChild(0)->sceneObject().GetComponent<engine::RectTransform>();
  ASSERT_NE(frame, nullptr);
  // With anchor and pivot both at 0 vertically, the frame's lower edge sits on the bottom of its
  // parent.
  EXPECT_EQ(frame->anchorMin().y, 0.0f);
  EXPECT_EQ(frame->pivot().y, 0.0f);

  // Hiding only deactivates the banner's object, so the pointer found above stays usable and
  // showing it again needs no new load.
  AdMediationSdk::ShowBanner(BANNER_UNIT, false);
  EXPECT_FALSE(banner->sceneObject().activeSelf());
  AdMediationSdk::ShowBanner(BANNER_UNIT, true);
  EXPECT_TRUE(banner->sceneObject().activeSelf());
  RunFrames(2);
  EXPECT_EQ(impressions, 1) << "one impression per loaded banner";
}

TEST_F(SimulatedAdNetworkTest, ShowingWithoutALoadedAdReportsItAsAFailure) {
  StartSdk();
  std::vector<std::string> errors;
  AdMediationSdk::OnRewardedVideoFailedToPlayEvent.Subscribe(
      [&](const std::string&, const std::string& error) { errors.push_back(error); });
  AdMediationSdk::OnInterstitialFailedEvent.Subscribe(
      [&](const std::string&, const std::string& error) { errors.push_back(error); });
  AdMediationSdk::ShowRewardedVideo(REWARDED_UNIT);
  AdMediationSdk::ShowInterstitialAd(INTERSTITIAL_UNIT);
  // Even a failure known at once is not reported inside the call. It arrives on the next frame, in
  // the order of the calls, so the first error belongs to the rewarded video.
  EXPECT_TRUE(errors.empty());
  RunFrames(1);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("No ad is loaded"), std::string::npos);
}

// Uses no fixture, since loading settings needs only an asset root and no world.
TEST(AdSimulationSettingsTest, TheShippedSettingsLoadAndBadOnesAreRefusedByName) {
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  const auto shipped = engine::Assets::TryLoad(Platform::AdSimulation::ASSET_PATH);
  ASSERT_TRUE(shipped) << shipped.error();
  ASSERT_TRUE(std::dynamic_pointer_cast<Platform::AdSimulation>(*shipped));

  // A fragment of JSON with one bad setting, and the member the error must name. For the delays, 3
  // and 1 are wrong only as a pair, and the maximum is the one to be named.
  struct Case {
    const char* fields;
    const char* member;
  };
  const Case cases[] = {
      {R"("fillRate": 1.5)", "fillRate"},        {R"("loadDelayMin": 3, "loadDelayMax": 1)", "loadDelayMax"},
      {R"("failureTexts": [])", "failureTexts"}, {R"("rewardedLength": 0)", "rewardedLength"},
      {R"("creatives": [])", "creatives"},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder root;
    // The fragment is set between an opening and the two closing braces, so the first case becomes
    // {"type": "Platform.AdSimulation", "fields": {"fillRate": 1.5}}.
    root.Write("Data/AdSimulation.json",
               std::string(R"({"type": "Platform.AdSimulation", "fields": {)") + c.fields + "}}");
    engine::Assets::SetRoot(root.path());
    const auto refused = engine::Assets::TryLoad("Data/AdSimulation.json");
    EXPECT_FALSE(refused) << c.fields;
    EXPECT_NE(refused.error().find(c.member), std::string::npos) << refused.error();
  }
  // The root still points at the last case's folder, which went out of scope with the loop, so the
  // shipped assets are put back for tests that run later in this process.
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
}

}  // namespace
}  // namespace ads_test

// The ad mediation against the scripted ad-network stand-in: load timing, retries, pacing, pause,
// debug mode and the hand-over of results to the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdsTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "events/BoolEvent.h"

namespace ads_test {
namespace {

using Platform::AdCall;
using Platform::AdFormat;
using Platform::AdMediationSdk;

// Slack in seconds for comparing request times, since the clock moves in whole frames and a
// request lands on a frame at or after its due time.
constexpr double TOLERANCE = 0.16;  // three frames

// Counts the calls of the rewarded-loaded callbacks it registers.
class LoadedCallbackProbe : public engine::Component {
  OSTRAK_OBJECT(LoadedCallbackProbe)

 public:
  // Each callback leaves its own name, so the list shows both the order and the number of calls.
  void First() { calls.push_back("first"); }
  void Second() { calls.push_back("second"); }
  std::vector<std::string> calls;
};

}  // namespace
}  // namespace ads_test

// Stands at global scope, which is why the namespaces are closed before it and opened again after
// it.
OSTRAK_REGISTER(ads_test::LoadedCallbackProbe, "AdMediationTest.LoadedCallbackProbe") {
  type.Base<engine::Component>();
}

namespace ads_test {
namespace {

// Turns n times into n - 1 distances, so {5, 15, 25} gives {10, 10}. Starting at 1 makes an empty
// list or a single time give no gaps.
std::vector<double> Gaps(const std::vector<double>& times) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  return gaps;
}

class AdMediationTest : public AdsTest {};

TEST_F(AdMediationTest, ShowInterstitialWithNothingLoadedCallsBackInTheSameCall) {
  auto& ads = StartAds();
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  // No frame has run since the call, so the callback must have come from inside ShowInterstitial.
  // A game that waits for it to go on would otherwise hang when there is no ad.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(AdMediationSdk::CallsOf(AdCall::Kind::ShowInterstitial).empty());
}

TEST_F(AdMediationTest, ASecondNextWhileAnInterstitialShowsIsIgnored) {
  auto& ads = StartAds();
  // The first interstitial is requested 30 s after the start; the extra 0.1 s makes sure that
  // frame has passed before Fill answers the request.
  RunSeconds(30.1);
  Fill(AdFormat::Interstitial);
  ASSERT_TRUE(ads.IsInterstitialReady());

  int firstClosed = 0, secondClosed = 0;
  ads.ShowInterstitial([&] { ++firstClosed; });
  ads.ShowInterstitial([&] { ++secondClosed; });
  EXPECT_EQ(AdMediationSdk::CallsOf(AdCall::Kind::ShowInterstitial).size(), 1u);
  // The second call must neither reach the SDK nor run its callback, as it would if it were
  // treated like a call with nothing loaded.
  EXPECT_EQ(firstClosed + secondClosed, 0);

  ASSERT_TRUE(AdMediationSdk::CloseShownAd(AdFormat::Interstitial));
  RunFrames(3);
  EXPECT_EQ(firstClosed, 1);
  // Still zero after the ad has closed: the second callback was dropped, not queued behind the
  // first.
  EXPECT_EQ(secondClosed, 0);
  EXPECT_FALSE(ads.IsShowingInterstitial());
}

// Presses for an interstitial about every 5 s through the quiet period, then checks that the next
// load is asked for 90 s after the dismissal.
TEST_F(AdMediationTest, NoInterstitialForNinetySecondsAfterOneIsDismissed) {
  auto& ads = StartAds();
  RunSeconds(30.1);
  Fill(AdFormat::Interstitial);
  ads.ShowInterstitial();
  AdMediationSdk::CloseShownAd(AdFormat::Interstitial);
  RunFrames(1);  // the dismissal arrives
  const double dismissedAt = Now();
  RunFrames(1);

  int immediate = 0, presses = 0;
  while (Now() < dismissedAt + 89.5) {
    ++presses;
    ads.ShowInterstitial([&] { ++immediate; });
    // The last step is shortened to end at 89.6 s: past the loop's bound of 89.5 s, yet before the
    // request due at 90 s.
    RunSeconds(std::min(5.0, dismissedAt + 89.6 - Now()));
  }
  // Each press got its callback although no ad was available.
  EXPECT_EQ(immediate, presses);
  // The one request is that of the ad already shown.
  ASSERT_EQ(RequestTimes(AdCall::Kind::RequestInterstitial).size(), 1u) << "the next one is not even requested";

  // Moves from about 89.6 s to 90.6 s, across the moment the second request is due.
  RunSeconds(1);
  const auto requests = RequestTimes(AdCall::Kind::RequestInterstitial);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NEAR(requests[1] - dismissedAt, 90.0, TOLERANCE);
}

TEST_F(AdMediationTest, AnInterstitialThatFailsOnScreenEndsTheShowAtOnce) {
  auto& ads = StartAds();
  RunSeconds(30.1);
  Fill(AdFormat::Interstitial);
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  AdMediationSdk::FailShownAd(AdFormat::Interstitial, "Renderer crashed");
  RunFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.IsShowingInterstitial());
  // The failure counts as a failed load: the next one comes after the retry time.
  const double failedAt = Now();
  // Long enough for the retry due after 10 s, and far short of the 90 s pause that follows a
  // normal dismissal.
  RunSeconds(10.2);
  const auto requests = RequestTimes(AdCall::Kind::RequestInterstitial);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NEAR(requests[1] - failedAt, 10.0, TOLERANCE);
  // Runs well past the usual pause to catch a late second call of the callback.
  RunSeconds(100);
  EXPECT_EQ(closed, 1) << "the watcher of the broken show is gone";
}

// A load that falls due during a pause is held back until 3 s after the return, while one that
// falls due later keeps its original time.
TEST_F(AdMediationTest, ALoadDueInTheBackgroundHappensThreeSecondsAfterTheReturn) {
  StartAds();
  const double start = Now();
  RunSeconds(1);
  engine::World::Current().BroadcastApplicationPause(true);
  // The pause lasts from 1 s to 20 s, so the banner's time passes inside it.
  RunSeconds(19);  // the banner was due at 5 s
  EXPECT_TRUE(RequestTimes(AdCall::Kind::RequestBanner).empty());
  engine::World::Current().BroadcastApplicationPause(false);
  const double returnedAt = Now();
  // Reaches about 23.5 s, half a second beyond the expected banner request at 23 s.
  RunSeconds(3.5);
  const auto requests = RequestTimes(AdCall::Kind::RequestBanner);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NEAR(requests[0] - returnedAt, 3.0, TOLERANCE);
  // The interstitial, due at 30 s, fell due with the game in front: no extra wait.
  RunSeconds(30 - (Now() - start) + 0.3);
  const auto interstitials = RequestTimes(AdCall::Kind::RequestInterstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  EXPECT_NEAR(interstitials[0] - start, 30.0, TOLERANCE);
}

// One row of the retry table. Times are in seconds: firstRequest counts from the start, and gaps
// are the distances between one request and the next while each load fails.
struct RetryCase {
  const char* name;
  AdFormat format;
  AdCall::Kind kind;
  std::int32_t waitingTime;  // 10 is the default
  double firstRequest;
  std::vector<double> gaps;
};

// With a waiting time of 60 the banner takes the long wait after every third failure: requests at
// 5, 15, 25, 85, 95, 105 and 165 s. Interstitials and rewarded videos take it after the fourth:
// 30, 40, 50, 60, 120 and 130 s for an interstitial. With 10 the long wait equals the retry time
// and cannot be seen.
TEST_F(AdMediationTest, FailedLoadsFollowTheRetrySchedules) {
  const RetryCase cases[] = {
      {"banner, defaults", AdFormat::Banner, AdCall::Kind::RequestBanner, 10, 5, {10, 10, 10, 10}},
      {"banner", AdFormat::Banner, AdCall::Kind::RequestBanner, 60, 5, {10, 10, 60, 10, 10, 60}},
      {"interstitial, defaults", AdFormat::Interstitial, AdCall::Kind::RequestInterstitial, 10, 30, {10, 10, 10, 10}},
      {"interstitial", AdFormat::Interstitial, AdCall::Kind::RequestInterstitial, 60, 30, {10, 10, 10, 60, 10}},
      {"rewarded video", AdFormat::RewardedVideo, AdCall::Kind::RequestRewarded, 60, 5, {10, 10, 10, 60, 10}},
  };
  for (const RetryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each row a fresh fixture. The first TearDown undoes the SetUp that GoogleTest ran, and
    // GoogleTest's own TearDown undoes the last SetUp, so the pairs stay balanced.
    TearDown();
    SetUp();
    Ostrak::AdsFrequencyDef frequency;
    frequency.WaitingTime = c.waitingTime;
    // Set before StartAds, so the schedule uses the row's waiting time from the first request on.
    mediation()->SetAdsFrequency(frequency);
    StartAds();
    const double start = Now();
    double total = c.firstRequest;
    for (double gap : c.gaps) total += gap;
    // The end is the last expected request plus 0.1 s of drift for each request and 1 s to spare.
    // For the second row that is 165 + 0.7 + 1 = 166.7 s, too early for a further request, as the
    // shortest gap is 10 s.
    const auto times = RequestTimesWhileFailing(c.format, c.kind, start + total + 0.1 * (c.gaps.size() + 1) + 1);
    // Must stop the test on a mismatch, because the loop below indexes c.gaps by the measured
    // gaps.
    ASSERT_EQ(times.size(), c.gaps.size() + 1);
    EXPECT_NEAR(times[0] - start, c.firstRequest, TOLERANCE);
    const auto gaps = Gaps(times);
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], c.gaps[i], TOLERANCE) << "gap " << i;
  }
}

// Zero stands for "not configured" in these three fields and is replaced; the non-zero delay of 2
// is kept.
TEST_F(AdMediationTest, ZeroCountsAndWaitsOfTheConfigurationBecomeDefaults) {
  Ostrak::AdsFrequencyDef configured;
  configured.WaitingTime = 0;
  configured.NumOfRetry = 0;
  configured.RetryTime = 0;
  configured.DelayLoadRV = 2;
  mediation()->SetAdsFrequency(configured);
  EXPECT_EQ(mediation()->AdsFrequency.WaitingTime, 300);
  EXPECT_EQ(mediation()->AdsFrequency.NumOfRetry, 3);
  EXPECT_EQ(mediation()->AdsFrequency.RetryTime, 10);
  EXPECT_EQ(mediation()->AdsFrequency.DelayLoadRV, 2);

  mediation()->SetAdsFrequency(std::nullopt);
  EXPECT_EQ(mediation()->AdsFrequency.WaitingTime, 300) << "a missing record changes nothing";

  StartAds();
  const double start = Now();
  // With the values above, requests fall at 2, 12, 22, 32 and 332 s, so 334 s takes in five of
  // them.
  const auto times = RequestTimesWhileFailing(AdFormat::RewardedVideo, AdCall::Kind::RequestRewarded, start + 334);
  ASSERT_EQ(times.size(), 5u);
  EXPECT_NEAR(times[0] - start, 2, TOLERANCE);
  // The fourth gap is the long wait, from 32 s to 332 s: the default of 300 is used for scheduling
  // and not just stored.
  EXPECT_NEAR(Gaps(times)[3], 300, TOLERANCE);
}

TEST_F(AdMediationTest, AVideoThatFailedToPlayReportsFalseAndDoesNotTaintTheNext) {
  auto& ads = StartAds();
  // The first rewarded video is requested 5 s after the start.
  RunSeconds(5.2);
  Fill(AdFormat::RewardedVideo);
  ASSERT_TRUE(ads.IsRewardedVideoReady());

  std::vector<bool> rewards;
  std::vector<std::string> order;
  ads.ShowRewardedVideo(
      [&](bool earned) {
        rewards.push_back(earned);
        order.push_back("reward");
      },
      [&] { order.push_back("closed"); });
  AdMediationSdk::FailShownAd(AdFormat::RewardedVideo, "Video failed to play");
  RunFrames(4);
  EXPECT_EQ(rewards, std::vector<bool>{false});
  // The close callback comes before the result, so the game can rely on the video being gone when
  // it hears about the reward.
  EXPECT_EQ(order, (std::vector<std::string>{"closed", "reward"}));
  // The next video is asked for at once.
  ASSERT_TRUE(AdMediationSdk::IsLoading(AdFormat::RewardedVideo));
  EXPECT_NEAR(RequestTimes(AdCall::Kind::RequestRewarded).back(), Now(), TOLERANCE);

  Fill(AdFormat::RewardedVideo);
  // The same list collects the second result: a failure left over from the first video would show
  // up as another false.
  ads.ShowRewardedVideo([&](bool earned) { rewards.push_back(earned); });
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo, true);
  RunFrames(4);
  EXPECT_EQ(rewards, (std::vector<bool>{false, true}));
}

// Unlike a video that failed to play, which reports false, one closed early never runs the reward
// callback.
TEST_F(AdMediationTest, AVideoClosedEarlyClosesWithoutAReward) {
  auto& ads = StartAds();
  RunSeconds(5.2);
  Fill(AdFormat::RewardedVideo);
  int closed = 0, rewarded = 0;
  ads.ShowRewardedVideo([&](bool) { ++rewarded; }, [&] { ++closed; });
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo, false);
  RunFrames(5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(ads.IsRewardedVideoShowing());
  // With none ready, only the close callback runs, at once.
  ads.ShowRewardedVideo([&](bool) { ++rewarded; }, [&] { ++closed; });
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(rewarded, 0);
}

// Turning ads off stops banners and interstitials, but not rewarded videos.
TEST_F(AdMediationTest, WithAdsTurnedOffRewardedVideosStayAndTheBannerStaysHidden) {
  auto& ads = *mediation();
  // Called before StartAds, so the loads must be suppressed from the very beginning.
  ads.TurnOffAds();
  StartAds();
  ads.ShowBanner();
  // Passes both the 5 s of the banner and the 30 s of the interstitial, so an empty request list
  // means they were not asked for.
  RunSeconds(60);
  EXPECT_TRUE(RequestTimes(AdCall::Kind::RequestBanner).empty());
  EXPECT_TRUE(RequestTimes(AdCall::Kind::RequestInterstitial).empty());
  EXPECT_TRUE(AdMediationSdk::CallsOf(AdCall::Kind::ShowBanner).empty());
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible());

  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  // The game still gets its callback and can go on as if an ad had closed.
  EXPECT_EQ(closed, 1);

  Fill(AdFormat::RewardedVideo);
  ASSERT_TRUE(ads.IsRewardedVideoReady());
  bool earned = false;
  ads.ShowRewardedVideo([&](bool reward) { earned = reward; });
  EXPECT_TRUE(AdMediationSdk::IsShowing(AdFormat::RewardedVideo));
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo, true);
  RunFrames(4);
  EXPECT_TRUE(earned);
}

TEST_F(AdMediationTest, TurningAdsOffHidesAShownBanner) {
  auto& ads = StartAds();
  ads.ShowBanner();
  RunSeconds(5.2);
  Fill(AdFormat::Banner);
  EXPECT_TRUE(AdMediationSdk::IsBannerVisible());
  ads.TurnOffAds();
  // No frame runs in between, so the banner has to vanish within TurnOffAds itself.
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible());
  // The banner is still loaded here, yet a later request to show it must have no effect.
  ads.ShowBanner();
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible());
}

// Visibility needs both a loaded banner and the game's wish to show it. A pause hides the banner
// without forgetting that wish.
TEST_F(AdMediationTest, TheBannerGoesWithThePauseAndComesBackWithTheGame) {
  auto& ads = StartAds();
  RunSeconds(5.2);
  ASSERT_TRUE(AdMediationSdk::IsLoading(AdFormat::Banner));
  EXPECT_EQ(AdMediationSdk::CallsOf(AdCall::Kind::RequestBanner).front().position,
            Platform::BannerPosition::BottomCenter);
  EXPECT_EQ(AdMediationSdk::CallsOf(AdCall::Kind::RequestBanner).front().size, (Platform::BannerSize{320, 50}));
  Fill(AdFormat::Banner);
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible()) << "loaded while nobody asked for it";

  ads.ShowBanner();
  // Already loaded, the banner appears within the call, without another request or frame.
  EXPECT_TRUE(AdMediationSdk::IsBannerVisible());
  engine::World::Current().BroadcastApplicationPause(true);
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible());
  engine::World::Current().BroadcastApplicationPause(false);
  EXPECT_TRUE(AdMediationSdk::IsBannerVisible());

  // Withdraws the wish before a second pause, so that the return has nothing to bring back.
  ads.HideBanner();
  engine::World::Current().BroadcastApplicationPause(true);
  engine::World::Current().BroadcastApplicationPause(false);
  EXPECT_FALSE(AdMediationSdk::IsBannerVisible()) << "an unwanted banner stays hidden after a return";
}

TEST_F(AdMediationTest, ImpressionsOfTheThreeUnitsAreTrackedAndOthersIgnored) {
  auto& ads = StartAds();
  ads.ShowBanner();
  RunSeconds(5.2);
  Fill(AdFormat::Banner);
  RunFrames(2);
  // This id belongs to none of the three units; its impression must leave no event behind.
  AdMediationSdk::OnImpressionTrackedEvent.Raise("ffffffffffffffffffffffffffffffff", {});
  const auto events = TrackedEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "impression_banner"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loaded_banner"), 1);
  // Searching backwards from position 0 can match at the very start alone, which makes rfind a
  // prefix test. The single hit is the banner's, counted above.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& name) { return name.rfind("impression_", 0) == 0; }),
            1);
}

// Registers callbacks in an order that differs from their names, then follows them through three
// loads: both registered, one removed, and the owner destroyed.
TEST_F(AdMediationTest, LoadedCallbacksRunInOrderOnceEachAndNotAfterTheirObjectIsGone) {
  auto& ads = StartAds();
  auto* probe = engine::SceneObject::Create("Probe")->AddComponent<LoadedCallbackProbe>();
  ads.RegisterRewardedLoadedCallback(probe, &LoadedCallbackProbe::Second);
  ads.RegisterRewardedLoadedCallback(probe, &LoadedCallbackProbe::First);
  // A repeated registration, which must neither add a second call nor move the callback to the
  // end.
  ads.RegisterRewardedLoadedCallback(probe, &LoadedCallbackProbe::Second);
  RunSeconds(5.2);
  Fill(AdFormat::RewardedVideo);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"second", "first"}));
  const auto events = TrackedEvents();
  const auto availability = std::find(events.begin(), events.end(), "video_reward_availability");
  ASSERT_NE(availability, events.end());
  // The event comes directly after the availability event, so their order is checked along with
  // their presence.
  EXPECT_EQ(*(availability + 1), "loaded_rewarded_video");

  ads.UnRegisterRewardedLoadedCallback(probe, &LoadedCallbackProbe::Second);
  probe->calls.clear();
  // Showing and closing the video makes the mediation ask for the next one, which Fill then
  // answers. The remaining callback fires again without being registered anew.
  ads.ShowRewardedVideo();
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo);
  RunFrames(3);
  Fill(AdFormat::RewardedVideo);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"first"});

  // Destroys the probe together with its object, so probe must not be used from here on.
  engine::DestroyImmediate(&probe->sceneObject());
  ads.ShowRewardedVideo();
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo);
  RunFrames(3);
  Fill(AdFormat::RewardedVideo);  // would call into the destroyed probe
  EXPECT_TRUE(ads.IsRewardedVideoReady());
}

TEST_F(AdMediationTest, TheLoadingChannelFramesARewardedVideo) {
  auto channel = std::make_shared<BoolEvent>();
  engine::SceneObject& listenerObject = *engine::SceneObject::Create("LoadingListener");
  // Inactive while it is being set up, so the listener has its channel and its response by the
  // time it becomes active.
  listenerObject.SetActive(false);
  auto* listener = listenerObject.AddComponent<BoolEventListener>();
  listener->Event = channel;
  std::vector<bool> raised;
  listener->Response.AddListener([&](bool loading) { raised.push_back(loading); });
  listenerObject.SetActive(true);
  mediation()->LoadingEvent = channel;

  auto& ads = StartAds();
  RunSeconds(5.2);
  Fill(AdFormat::RewardedVideo);
  ads.ShowRewardedVideo();
  // Raised within ShowRewardedVideo, as no frame has run since.
  EXPECT_EQ(raised, std::vector<bool>{true});
  AdMediationSdk::CloseShownAd(AdFormat::RewardedVideo);
  RunFrames(3);
  // The channel ends on false, once, so a loading screen tied to it would not stay up.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// An expired ad waits the first delay of 30 s again, not the 10 s retry time of a failed load.
TEST_F(AdMediationTest, AnExpiredInterstitialIsLoadedAgainAfterTheFirstDelay) {
  auto& ads = StartAds();
  RunSeconds(30.1);
  Fill(AdFormat::Interstitial);
  ASSERT_TRUE(AdMediationSdk::ExpireLoadedInterstitial());
  RunFrames(1);
  EXPECT_FALSE(ads.IsInterstitialReady());
  const double expiredAt = Now();
  RunSeconds(30.2);
  const auto requests = RequestTimes(AdCall::Kind::RequestInterstitial);
  // The request count tells the two apart as well: a retry after 10 s would already have made the
  // second request at that point, and the time check below would miss 30 s.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NEAR(requests[1] - expiredAt, 30, TOLERANCE);
}

}  // namespace
}  // namespace ads_test

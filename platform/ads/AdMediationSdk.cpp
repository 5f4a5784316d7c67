/*
 * Turns the game's static ad calls into calls on the single SimulatedAdNetwork. A request or
 * display call is first recorded as an AdCall and then carried out by the network, while the
 * methods for tests pass straight through. The notifications are static members of AdMediationSdk,
 * not part of the network object, so Reset has to clear both sides.
 */
#include "platform/ads/AdMediationSdk.h"

#include "platform/ads/SimulatedAdNetwork.h"

namespace Platform {
namespace {

SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Instance(); }

// Fills in what the calls have in common; the caller adds what belongs to its kind. Fields left
// alone keep their defaults, so a ShowInterstitial record still shows BottomCenter and 320 x 50,
// which say nothing about that ad.
AdCall Call(AdCall::Kind kind, const std::string& adUnitId) {
  AdCall call;
  call.kind = kind;
  call.adUnitId = adUnitId;
  return call;
}

}  // namespace

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded video";
  }
  // Only a value outside the three formats gets here.
  return "ad";
}

void AdMediationSdk::InitializeSdk(const std::string& anyAdUnitId) { Network().Initialize(anyAdUnitId); }

bool AdMediationSdk::IsSdkInitialized() { return Network().initialized(); }

void AdMediationSdk::LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnitIds) {
  // The three methods of this group differ only in the format they pass on, which ties the unit
  // ids to that format.
  Network().RegisterUnits(AdFormat::Banner, adUnitIds);
}

void AdMediationSdk::LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) {
  Network().RegisterUnits(AdFormat::Interstitial, adUnitIds);
}

void AdMediationSdk::LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) {
  Network().RegisterUnits(AdFormat::RewardedVideo, adUnitIds);
}

void AdMediationSdk::RequestBanner(const std::string& adUnitId, BannerPosition position, BannerSize size) {
  AdCall call = Call(AdCall::Kind::RequestBanner, adUnitId);
  call.position = position;
  call.size = size;
  // Recorded before the load is requested, so the call is listed whatever comes of the load. The
  // record is moved away here; the next line uses the parameter, not the record's unit id.
  Network().Record(std::move(call));
  Network().RequestLoad(AdFormat::Banner, adUnitId);
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId, bool shouldShow) {
  // One method gives two kinds of record: ShowBanner(unit, false) is stored as HideBanner, so
  // CallsOf(ShowBanner) returns only the calls that asked for the banner to be seen.
  Network().Record(Call(shouldShow ? AdCall::Kind::ShowBanner : AdCall::Kind::HideBanner, adUnitId));
  Network().ShowBanner(adUnitId, shouldShow);
}

void AdMediationSdk::RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                                           const std::string& userDataKeywords) {
  AdCall call = Call(AdCall::Kind::RequestInterstitial, adUnitId);
  // Keywords go into the record alone; RequestLoad gets just the format and the unit, so they have
  // no influence on the answer.
  call.keywords = keywords;
  call.userDataKeywords = userDataKeywords;
  Network().Record(std::move(call));
  Network().RequestLoad(AdFormat::Interstitial, adUnitId);
}

void AdMediationSdk::ShowInterstitialAd(const std::string& adUnitId) {
  Network().Record(Call(AdCall::Kind::ShowInterstitial, adUnitId));
  Network().ShowFullscreen(AdFormat::Interstitial, adUnitId);
}

void AdMediationSdk::RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords,
                                          const std::string& userDataKeywords, double latitude, double longitude,
                                          const std::string& customerId) {
  AdCall call = Call(AdCall::Kind::RequestRewarded, adUnitId);
  call.keywords = keywords;
  call.userDataKeywords = userDataKeywords;
  // A caller that gives no location is recorded with NO_LOCATION (99999), not with AdCall's
  // default of 0, which would be a real coordinate.
  call.latitude = latitude;
  call.longitude = longitude;
  call.customerId = customerId;
  Network().Record(std::move(call));
  Network().RequestLoad(AdFormat::RewardedVideo, adUnitId);
}

void AdMediationSdk::ShowRewardedVideo(const std::string& adUnitId, const std::string& customData) {
  AdCall call = Call(AdCall::Kind::ShowRewarded, adUnitId);
  // Kept for the record only; ShowFullscreen does not receive it.
  call.customData = customData;
  Network().Record(std::move(call));
  Network().ShowFullscreen(AdFormat::RewardedVideo, adUnitId);
}

void AdMediationSdk::SetScripted(bool scripted) { Network().SetScripted(scripted); }

bool AdMediationSdk::IsScripted() { return Network().scripted(); }

const std::vector<AdCall>& AdMediationSdk::Calls() { return Network().calls(); }

// Returns copies in the order of Calls(), so the result does not change when further calls are
// recorded.
std::vector<AdCall> AdMediationSdk::CallsOf(AdCall::Kind kind) {
  std::vector<AdCall> found;
  for (const AdCall& call : Calls())
    if (call.kind == kind) found.push_back(call);
  return found;
}

bool AdMediationSdk::IsLoading(AdFormat format) { return Network().IsLoading(format); }

bool AdMediationSdk::AnswerLoad(AdFormat format, std::optional<std::string> error) {
  return Network().AnswerLoad(format, std::move(error));
}

bool AdMediationSdk::IsShowing(AdFormat format) { return Network().IsShowing(format); }

bool AdMediationSdk::CloseShownAd(AdFormat format, bool watchedToEnd) {
  return Network().CloseShown(format, watchedToEnd);
}

bool AdMediationSdk::FailShownAd(AdFormat format, const std::string& error) {
  return Network().FailShown(format, error);
}

bool AdMediationSdk::ExpireLoadedInterstitial() { return Network().ExpireInterstitial(); }

bool AdMediationSdk::ClickAd(AdFormat format) { return Network().Click(format); }

bool AdMediationSdk::IsBannerVisible() { return Network().bannerVisible(); }

void AdMediationSdk::Reset() {
  Network().Reset();
  // A range-for over a braced list needs elements of one type, so the events are grouped by
  // signature: first those that carry just a unit id. An event added to the class must be added
  // here too, or its subscribers survive a Reset and hear the next test's ads.
  for (auto* event : {&OnSdkInitializedEvent, &OnAdClickedEvent, &OnInterstitialLoadedEvent, &OnInterstitialShownEvent,
                      &OnInterstitialDismissedEvent, &OnInterstitialExpiredEvent, &OnInterstitialClickedEvent,
                      &OnRewardedVideoLoadedEvent, &OnRewardedVideoShownEvent, &OnRewardedVideoClosedEvent,
                      &OnRewardedVideoClickedEvent})
    event->Clear();
  // The events with two texts, the unit and the error.
  for (auto* event : {&OnBannerFailedEvent, &OnInterstitialFailedEvent, &OnRewardedVideoFailedEvent,
                      &OnRewardedVideoFailedToPlayEvent})
    event->Clear();
  // The last three each have a signature of their own.
  OnBannerLoadedEvent.Clear();
  OnRewardedVideoReceivedRewardEvent.Clear();
  OnImpressionTrackedEvent.Clear();
}

}  // namespace Platform

/*
 * Brings up the ad SDK and holds the load scheduling that the three ad formats share. StartSdk and
 * the SDK's ready notification both lead to Initialize, which sets up banner, interstitial and
 * rewarded video. Timed requests then travel through StartDelayLoad, DelayLoad and Load, and a
 * failed load comes back through RetryAfterFailure into the same path. The notifications
 * subscribed with Listen stay in force until OnDestroy. The pause and turned-off flags kept here
 * are read by the code of the formats.
 */
#include "ads/AdMediation.h"

#include "engine/core/TypeRegistration.h"
#include "events/BoolEvent.h"
#include "sdk/EventsDef.h"
#include "sdk/Logger.h"
#include "sdk/TrackingManager.h"

namespace Ostrak {
namespace {

// The result is a reference, so the fallback has to be a static string; a temporary would be gone
// before the caller could read it.
const std::string& FirstOrEmpty(const std::vector<std::string>& units) {
  static const std::string none;
  return units.empty() ? none : units.front();
}

}  // namespace

OSTRAK_REGISTER(AdMediation, "Ostrak.AdMediation") {
  type.Base<SingletonPersistent<AdMediation>>();
  type.Field("bannerAdUnits", &AdMediation::bannerAdUnits);
  type.Field("interstitialAdUnits", &AdMediation::interstitialAdUnits);
  type.Field("rewardedVideoAdUnits", &AdMediation::rewardedVideoAdUnits);
  type.Field("LoadingEvent", &AdMediation::LoadingEvent);
  type.Field("AdsFrequency", &AdMediation::AdsFrequency);
  type.Method("Initialize", &AdMediation::Initialize);
  type.Method("ShowBanner", &AdMediation::ShowBanner);
  type.Method("HideBanner", &AdMediation::HideBanner);
}

void AdMediation::Awake() {
  SingletonPersistent::Awake();
  // A duplicate of the singleton stops here, so only the registered instance listens for the SDK.
  if (Instance() != this) return;
  Listen(Platform::AdMediationSdk::OnSdkInitializedEvent, [this](const std::string&) { Initialize(); });
}

void AdMediation::OnDestroy() { UnsubscribeAll(); }

void AdMediation::UnsubscribeAll() {
  // The handlers capture this manager, so each has to be unsubscribed before the object goes away.
  for (const auto& unsubscribe : unsubscribers) unsubscribe();
  unsubscribers.clear();
}

const std::string& AdMediation::BannerAdUnit() const { return FirstOrEmpty(bannerAdUnits); }
const std::string& AdMediation::InterstitialAdUnit() const { return FirstOrEmpty(interstitialAdUnits); }
const std::string& AdMediation::RewardedVideoAdUnit() const { return FirstOrEmpty(rewardedVideoAdUnits); }

void AdMediation::StartSdk() {
  // An SDK that is already up is not started again; the setup then runs directly instead of
  // through the ready notification.
  if (Platform::AdMediationSdk::IsSdkInitialized()) {
    Initialize();
    return;
  }
  Platform::AdMediationSdk::InitializeSdk(BannerAdUnit());
}

void AdMediation::Initialize() {
  // Both StartSdk and the ready notification can get here. A second pass would subscribe to
  // impressions twice and count each one double.
  if (_isInitialized) return;
  if (bannerAdUnits.empty() || interstitialAdUnits.empty() || rewardedVideoAdUnits.empty())
    Logger::Error("An ad format has no ad unit id; its loads will fail");
  Platform::AdMediationSdk::LoadBannerPluginsForAdUnits(bannerAdUnits);
  Platform::AdMediationSdk::LoadInterstitialPluginsForAdUnits(interstitialAdUnits);
  Platform::AdMediationSdk::LoadRewardedVideoPluginsForAdUnits(rewardedVideoAdUnits);
  SetupBanner();
  SetupInterstitial();
  SetupRewardedVideo();
  Listen(Platform::AdMediationSdk::OnImpressionTrackedEvent,
         [this](const std::string& adUnitId, const Platform::ImpressionData&) { OnImpressionTracked(adUnitId); });
  _isInitialized = true;
}

void AdMediation::OnImpressionTracked(const std::string& adUnitId) {
  // Without this check an empty id would equal the empty BannerAdUnit of a build without banner
  // units and count as a banner impression.
  if (adUnitId.empty()) return;
  // Ids are compared with the first unit of each list only; an id that matches none of the three
  // sends no event.
  if (adUnitId == BannerAdUnit())
    TrackingManager::Instance()->SendEvent(EventsDef::IMPRESSION_BANNER, adUnitId);
  else if (adUnitId == InterstitialAdUnit())
    TrackingManager::Instance()->SendEvent(EventsDef::IMPRESSION_INTERSTITIAL, adUnitId);
  else if (adUnitId == RewardedVideoAdUnit())
    TrackingManager::Instance()->SendEvent(EventsDef::IMPRESSION_REWARDED, adUnitId);
}

void AdMediation::SetAdsFrequency(const std::optional<AdsFrequencyDef>& def) {
  if (!def) return;
  AdsFrequency = *def;
  // A record with NumOfRetry 0, WaitingTime 120 and RetryTime 0 ends up as 3, 120 and 10. The
  // initial load delays are taken over as they are, zero included.
  if (AdsFrequency.NumOfRetry == 0) AdsFrequency.NumOfRetry = 3;
  if (AdsFrequency.WaitingTime == 0) AdsFrequency.WaitingTime = 300;
  if (AdsFrequency.RetryTime == 0) AdsFrequency.RetryTime = 10;
}

void AdMediation::OnApplicationPause(bool paused) {
  // Set before anything else, because ShowBanner reads it and would refuse to show the banner on
  // the return.
  isAppPaused = paused;
  if (paused) {
    // The wish stays: the banner comes back with the game.
    if (shouldShowBanner && !_loadedBannerAdUnit.empty())
      Platform::AdMediationSdk::ShowBanner(_loadedBannerAdUnit, false);
  } else if (shouldShowBanner) {
    ShowBanner();
  }
}

void AdMediation::TurnOffAds() {
  // HideBanner also clears the wish for a banner, so neither a late load nor the return from a
  // pause brings it back.
  HideBanner();
  isAdsTurnedOff = true;
}

void AdMediation::StartDelayLoad(Platform::AdFormat format, int time) { StartRoutine(DelayLoad(format, time)); }

engine::Routine AdMediation::DelayLoad(Platform::AdFormat format, int time) {
  co_await engine::WaitForSeconds(static_cast<float>(time));
  // Only a pause still in force when the first wait ends counts. One that began and ended during
  // that wait adds no extra delay.
  const bool wasPaused = isAppPaused;
  co_await engine::WaitWhile([this] { return isAppPaused; });
  // The networks need a moment after the return before a request stands a chance.
  if (wasPaused) co_await engine::WaitForSeconds(DELAY_AFTER_INTERRUPT_TIMER);
  Load(format);
}

void AdMediation::Load(Platform::AdFormat format) {
  switch (format) {
    case Platform::AdFormat::Banner:
      Platform::AdMediationSdk::RequestBanner(BannerAdUnit(), Platform::BannerPosition::BottomCenter,
                                              {BANNER_WIDTH, BANNER_HEIGHT});
      break;
    case Platform::AdFormat::Interstitial:
      LoadInterstitial();
      break;
    case Platform::AdFormat::RewardedVideo:
      RequestRewardedVideo();
      break;
  }
}

void AdMediation::RetryAfterFailure(Platform::AdFormat format, int& retryCount) {
  // The count belongs to the format that failed. With NumOfRetry 3, RetryTime 10 and WaitingTime
  // 300, an interstitial's first three failures each retry after 10 seconds and the fourth waits
  // 300; a banner already takes the long wait at its third failure.
  ++retryCount;
  // The banner retries while the count stays below the limit, the full-screen formats up to it.
  const bool retry = format == Platform::AdFormat::Banner ? retryCount < AdsFrequency.NumOfRetry
                                                          : retryCount <= AdsFrequency.NumOfRetry;
  if (retry) {
    StartDelayLoad(format, AdsFrequency.RetryTime);
  } else {
    // Starting again from zero gives the format a fresh round of quick retries after the long
    // wait, so loading is never abandoned for good.
    retryCount = 0;
    StartDelayLoad(format, AdsFrequency.WaitingTime);
  }
}

void AdMediation::RaiseLoadingEvent(bool loading) const {
  if (LoadingEvent) LoadingEvent->Raise(loading);
}

}  // namespace Ostrak

// The banner of AdMediation: loaded once after setup, requested again only after failures, shown
// while the game wants it and the application is in front.
#include "ads/AdMediation.h"
#include "sdk/EventsDef.h"
#include "sdk/Logger.h"
#include "sdk/TrackingManager.h"

namespace Ostrak {

using Platform::AdMediationSdk;

void AdMediation::SetupBanner() {
  if (isBannerSetup) return;
  isBannerSetup = true;
  Listen(AdMediationSdk::OnBannerLoadedEvent,
         [this](const std::string& adUnitId, float height) { OnBannerLoaded(adUnitId, height); });
  Listen(AdMediationSdk::OnBannerFailedEvent,
         [this](const std::string& adUnitId, const std::string& error) { OnBannerFailed(adUnitId, error); });
  Listen(AdMediationSdk::OnAdClickedEvent, [this](const std::string& adUnitId) { OnBannerClicked(adUnitId); });
  // Scheduled after the subscriptions, so the first result finds its handlers in place. With ads
  // already turned off no banner is requested at all.
  if (!isAdsTurnedOff) StartDelayLoad(Platform::AdFormat::Banner, AdsFrequency.DelayLoadBanner);
}

void AdMediation::OnBannerLoaded(const std::string& adUnitId, float height) {
  Logger::Important("Banner loaded with height " + std::to_string(height));
  TrackingManager::Instance()->SendEvent(EventsDef::LOADED_BANNER);
  // The flag and the unit id are recorded before the decision below, because ShowBanner reads
  // both.
  isBannerLoaded = true;
  _loadedBannerAdUnit = adUnitId;
  // A banner that is unwanted, or that arrives during a pause, is hidden explicitly. The wish is
  // left as it was, so OnApplicationPause can still show the banner on the return.
  if (shouldShowBanner && !isAppPaused)
    ShowBanner();
  else
    AdMediationSdk::ShowBanner(adUnitId, false);
}

void AdMediation::OnBannerFailed(const std::string& adUnitId, const std::string& error) {
  Logger::Error("Banner " + adUnitId + " failed to load: " + error);
  RetryAfterFailure(Platform::AdFormat::Banner, bannerRetryCount);
}

void AdMediation::OnBannerClicked(const std::string& adUnitId) {
  Logger::Important("Banner " + adUnitId + " clicked");
  TrackingManager::Instance()->SendEvent(EventsDef::CLICKED_BANNER, adUnitId);
}

void AdMediation::ShowBanner() {
  if (isAdsTurnedOff) return;
  if (isBannerLoaded && !isAppPaused) AdMediationSdk::ShowBanner(_loadedBannerAdUnit, true);
  // Recorded even when nothing can be shown yet: OnBannerLoaded and OnApplicationPause act on the
  // wish later.
  shouldShowBanner = true;
}

void AdMediation::HideBanner() {
  shouldShowBanner = false;
  // Until a first banner has loaded there is no id to hide, and clearing the wish is enough to
  // keep a later one hidden.
  if (!_loadedBannerAdUnit.empty()) AdMediationSdk::ShowBanner(_loadedBannerAdUnit, false);
}

}  // namespace Ostrak

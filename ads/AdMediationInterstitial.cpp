// The interstitials of AdMediation. The first is requested DelayLoadInt seconds after setup; after
// each one shown, the next is not even requested until Interstitial seconds after it was
// dismissed, so a Next press only shows one if one has loaded in the meantime.
#include "ads/AdMediation.h"
#include "sdk/EventsDef.h"
#include "sdk/Logger.h"
#include "sdk/TrackingManager.h"

namespace Ostrak {

using Platform::AdMediationSdk;

void AdMediation::SetupInterstitial() {
  if (isInterstitialSetup) return;
  isInterstitialSetup = true;
  Listen(AdMediationSdk::OnInterstitialLoadedEvent,
         [this](const std::string& adUnitId) { OnInterstitialLoaded(adUnitId); });
  Listen(AdMediationSdk::OnInterstitialFailedEvent,
         [this](const std::string& adUnitId, const std::string& error) { OnInterstitialFailed(adUnitId, error); });
  Listen(AdMediationSdk::OnInterstitialDismissedEvent,
         [this](const std::string& adUnitId) { OnInterstitialDismissed(adUnitId); });
  Listen(AdMediationSdk::OnInterstitialExpiredEvent,
         [this](const std::string& adUnitId) { OnInterstitialExpired(adUnitId); });
  Listen(AdMediationSdk::OnInterstitialClickedEvent,
         [this](const std::string& adUnitId) { OnInterstitialClicked(adUnitId); });
  if (!isAdsTurnedOff) StartDelayLoad(Platform::AdFormat::Interstitial, AdsFrequency.DelayLoadInt);
}

void AdMediation::LoadInterstitial() {
  Logger::Important("Interstitial load requested");
  if (!isInterstitialReady) AdMediationSdk::RequestInterstitialAd(InterstitialAdUnit(), "", "");
}

void AdMediation::OnInterstitialLoaded(const std::string& adUnitId) {
  TrackingManager::Instance()->SendEvent(EventsDef::LOADED_INTERSTITAL, adUnitId);
  isInterstitialReady = true;
  _loadedInterstitialAdUnit = adUnitId;
}

void AdMediation::OnInterstitialFailed(const std::string& adUnitId, const std::string& error) {
  Logger::Error("Interstitial " + adUnitId + " failed: " + error);
  if (isShowingInterstitial) {
    // The show is over as far as the game is concerned: let it move on at once.
    isShowingInterstitial = false;
    if (waitingInterstitial) StopRoutine(waitingInterstitial);
    waitingInterstitial = nullptr;
    CallInterstitialClosed();
  }
  RetryAfterFailure(Platform::AdFormat::Interstitial, interstitalRetryCount);
}

void AdMediation::OnInterstitialDismissed(const std::string&) {
  TrackingManager::Instance()->SendEvent(EventsDef::CLOSED_INTERSTITIAL);
  Logger::Important("Interstitial closed");
  isShowingInterstitial = false;
}

void AdMediation::OnInterstitialExpired(const std::string& adUnitId) {
  Logger::Error(adUnitId + " is expired");
  isShowingInterstitial = false;
  isInterstitialReady = false;
  StartDelayLoad(Platform::AdFormat::Interstitial, AdsFrequency.DelayLoadInt);
}

void AdMediation::OnInterstitialClicked(const std::string& adUnitId) {
  TrackingManager::Instance()->SendEvent(EventsDef::CLICKED_INTERSTITAL, adUnitId);
}

void AdMediation::ShowInterstitial(std::function<void()> callbackClosed) {
  if (isShowingInterstitial) return;
  if (!isAdsTurnedOff && isInterstitialReady) {
    isInterstitialReady = false;
    interstitalRetryCount = 0;
    InterstitialClosedCallback = std::move(callbackClosed);
    AdMediationSdk::ShowInterstitialAd(_loadedInterstitialAdUnit);
    isShowingInterstitial = true;
    if (waitingInterstitial) StopRoutine(waitingInterstitial);
    waitingInterstitial = StartRoutine(WaitingInterstitial());
    return;
  }
  if (callbackClosed) callbackClosed();
}

void AdMediation::CallInterstitialClosed() {
  // Cleared before the call: the callback may well ask for the next interstitial.
  auto callback = std::move(InterstitialClosedCallback);
  InterstitialClosedCallback = nullptr;
  if (callback) callback();
}

engine::Routine AdMediation::WaitingInterstitial() {
  co_await engine::WaitWhile([this] { return isShowingInterstitial; });
  CallInterstitialClosed();
  co_await DelayLoad(Platform::AdFormat::Interstitial, AdsFrequency.Interstitial);
  waitingInterstitial = nullptr;
}

}  // namespace Ostrak

#pragma once
// The game's manager of its three ad formats on top of the ad-mediation SDK: the banner at the
// bottom of the screen, interstitials when the player moves on from a result, and rewarded videos
// that skip a level. It owns when each format loads and reloads (AdsFrequencyDef), the retries
// after failed loads, the pacing of interstitials, what a pause holds back, the hand-over of
// results to the game, and the tracking events of every ad step. A persistent singleton of the
// boot scene; it initialises itself when the SDK reports that it is ready.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/RewardedLoadedCallback.h"
#include "engine/core/Routine.h"
#include "platform/ads/AdMediationSdk.h"
#include "sdk/AdsFrequencyDef.h"
#include "sdk/SingletonPersistent.h"

class BoolEvent;

namespace Ostrak {

class AdMediation : public SingletonPersistent<AdMediation> {
  OSTRAK_OBJECT(AdMediation)

 public:
  static constexpr float DELAY_AFTER_INTERRUPT_TIMER = 3.0f;
  static constexpr int BANNER_WIDTH = 320;
  static constexpr int BANNER_HEIGHT = 50;

  // --- settings of the build, set in the boot scene: lists of one unit id each ---
  std::vector<std::string> bannerAdUnits;
  std::vector<std::string> interstitialAdUnits;
  std::vector<std::string> rewardedVideoAdUnits;
  // Raised true when a rewarded video starts and false once it has been closed; optional.
  std::shared_ptr<BoolEvent> LoadingEvent;
  // Replaced by the configuration's record (SetAdsFrequency).
  AdsFrequencyDef AdsFrequency;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Starts the SDK (the boot sequence's last step); Initialize follows when it reports readiness.
  void StartSdk();
  // Registers the units and the SDK's notifications and sets up the three formats; once.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }
  // Adopts a configuration's timing; none is ignored, and zero counts and waits become defaults.
  void SetAdsFrequency(const std::optional<AdsFrequencyDef>& def);

  void ShowBanner();
  void HideBanner();
  // Debug mode: hides the banner for good and lets no interstitial show. Rewarded videos stay.
  void TurnOffAds();
  bool IsAdsTurnedOff() const { return isAdsTurnedOff; }

  // Shows a loaded interstitial and calls callbackClosed when it is over, or calls it at once when
  // none is ready. Ignored, without calling back, while one is on screen.
  void ShowInterstitial(std::function<void()> callbackClosed = {});
  // Shows a loaded rewarded video: closedCallback once it is over, then rewardedCallback with
  // whether the reward was earned. With none ready only closedCallback runs, at once.
  void ShowRewardedVideo(std::function<void(bool)> rewardedCallback = {}, std::function<void()> closedCallback = {});
  bool IsRewardedVideoReady() const { return isRewardedVideoReady; }
  bool IsShowingInterstitial() const { return isShowingInterstitial; }
  bool IsInterstitialReady() const { return isInterstitialReady; }
  bool IsRewardedVideoShowing() const { return isRewardedVideoShowing; }

  // Each time a rewarded video has loaded, the registered callbacks run in registration order.
  void RegisterRewardedLoadedCallback(const RewardedLoadedCallback& callback);
  void UnRegisterRewardedLoadedCallback(const RewardedLoadedCallback& callback);
  template <class T>
  void RegisterRewardedLoadedCallback(T* object, void (T::*operation)()) {
    RegisterRewardedLoadedCallback(RewardedLoadedCallback::Of(object, operation));
  }
  template <class T>
  void UnRegisterRewardedLoadedCallback(T* object, void (T::*operation)()) {
    UnRegisterRewardedLoadedCallback(RewardedLoadedCallback::Of(object, operation));
  }

  const std::string& BannerAdUnit() const;
  const std::string& InterstitialAdUnit() const;
  const std::string& RewardedVideoAdUnit() const;

 private:
  void SetupBanner();
  void SetupInterstitial();
  void SetupRewardedVideo();
  // Subscribes to an SDK notification until this manager goes.
  template <class Event, class Handler>
  void Listen(Event& event, Handler handler) {
    const Platform::SdkSubscription subscription = event.Subscribe(std::move(handler));
    unsubscribers.push_back([&event, subscription] { event.Unsubscribe(subscription); });
  }
  void UnsubscribeAll();

  engine::Routine DelayLoad(Platform::AdFormat format, int time);
  void StartDelayLoad(Platform::AdFormat format, int time);
  void Load(Platform::AdFormat format);
  // Counts the failure and schedules the next load; the banner gives up one retry earlier.
  void RetryAfterFailure(Platform::AdFormat format, int& retryCount);

  void OnImpressionTracked(const std::string& adUnitId);
  void OnBannerLoaded(const std::string& adUnitId, float height);
  void OnBannerFailed(const std::string& adUnitId, const std::string& error);
  void OnBannerClicked(const std::string& adUnitId);

  void LoadInterstitial();
  void OnInterstitialLoaded(const std::string& adUnitId);
  void OnInterstitialFailed(const std::string& adUnitId, const std::string& error);
  void OnInterstitialDismissed(const std::string& adUnitId);
  void OnInterstitialExpired(const std::string& adUnitId);
  void OnInterstitialClicked(const std::string& adUnitId);
  engine::Routine WaitingInterstitial();
  void CallInterstitialClosed();

  void RequestRewardedVideo();
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoClosed(const std::string& adUnitId);
  void OnRewardedVideoReceivedReward(const std::string& adUnitId, const std::string& label, float amount);
  void OnRewardedVideoClicked(const std::string& adUnitId);
  engine::Routine WaitingRewardedVideo();
  void RaiseLoadingEvent(bool loading) const;

  bool isAdsTurnedOff = false;
  std::string _loadedBannerAdUnit;
  std::string _loadedInterstitialAdUnit;
  std::string _loadedRVAdUnit;
  bool _isInitialized = false;
  bool isAppPaused = false;

  bool shouldShowBanner = false;
  bool isBannerLoaded = false;
  bool isBannerSetup = false;
  int bannerRetryCount = 0;

  std::function<void()> InterstitialClosedCallback;
  bool isInterstitialSetup = false;
  bool isInterstitialReady = false;
  bool isShowingInterstitial = false;
  int interstitalRetryCount = 0;
  engine::RoutineHandle waitingInterstitial;

  bool isRewardedVideoSetup = false;
  bool isRewardedVideoReady = false;
  bool isRewardedVideoShowing = false;
  int rewardedRetryCount = 0;
  std::vector<RewardedLoadedCallback> rewardedVideoLoadedCallback;
  bool isRewardedCallbackReturn = false;
  bool isRewardedFailedToDisplay = false;
  std::function<void(bool)> rewardedVideoCallback;
  std::function<void()> rewardedVideoClosedCallback;
  engine::RoutineHandle waitingRewardedVideo;

  std::vector<std::function<void()>> unsubscribers;
};

}  // namespace Ostrak

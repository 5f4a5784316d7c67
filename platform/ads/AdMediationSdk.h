#pragma once
// Stand-in of the ad-mediation SDK. It behaves like a real network seen from the game: the SDK
// starts asynchronously; loads answer after a delay, fill at a rate or fail with a reason (all from
// the AdSimulation settings); a loaded banner is drawn at the bottom of the screen; interstitials
// and rewarded videos are drawn full screen with a countdown and a close button; a rewarded video
// grants its reward only when watched to the end; every notification reaches the game on the main
// thread at the start of a later frame (MainThreadQueue). Headless runs close shown ads by
// themselves once their length has run.
//
// Tests switch it to scripted answers (SetScripted): loads then wait for AnswerLoad, shown ads for
// CloseShownAd or FailShownAd, and every call the game made is in Calls().
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/SdkEvent.h"

namespace Platform {

enum class AdFormat { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

const char* ToString(AdFormat format);

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct BannerSize {
  int width = 320;
  int height = 50;
  bool operator==(const BannerSize&) const = default;
};

// What the network reports for each shown ad.
struct ImpressionData {
  std::string adUnitId;
  std::string adGroupType;  // "banner", "interstitial", "rewarded_video"
  std::string networkName;
  double publisherRevenue = 0;
  std::string currency = "USD";
};

// One request or display call the game made, as the network saw it.
struct AdCall {
  enum class Kind {
    RequestBanner,
    ShowBanner,
    HideBanner,
    RequestInterstitial,
    ShowInterstitial,
    RequestRewarded,
    ShowRewarded
  };
  Kind kind;
  std::string adUnitId;
  double time = 0;  // real time since start-up
  BannerPosition position = BannerPosition::BottomCenter;
  BannerSize size;
  std::string keywords;
  std::string userDataKeywords;
  double latitude = 0;
  double longitude = 0;
  std::string customerId;
  std::string customData;
};

class AdMediationSdk {
 public:
  AdMediationSdk() = delete;

  static constexpr double NO_LOCATION = 99999;

  // --- the SDK as the game calls it ---
  // Starts the SDK; OnSdkInitialized follows after AdSimulation::sdkStartDelay.
  static void InitializeSdk(const std::string& anyAdUnitId);
  static bool IsSdkInitialized();
  // Prepares the units of a format; requests for other units fail.
  static void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnitIds);
  static void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds);
  static void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds);

  // A loaded banner shows at once unless ShowBanner(unit, false) hides it.
  static void RequestBanner(const std::string& adUnitId, BannerPosition position, BannerSize size);
  static void ShowBanner(const std::string& adUnitId, bool shouldShow);
  static void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords = "",
                                    const std::string& userDataKeywords = "");
  static void ShowInterstitialAd(const std::string& adUnitId);
  static void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords = "",
                                   const std::string& userDataKeywords = "", double latitude = NO_LOCATION,
                                   double longitude = NO_LOCATION, const std::string& customerId = "");
  static void ShowRewardedVideo(const std::string& adUnitId, const std::string& customData = "");

  // --- notifications ---
  static inline SdkEvent<std::string> OnSdkInitializedEvent;             // ad unit id
  static inline SdkEvent<std::string, float> OnBannerLoadedEvent;        // unit, height
  static inline SdkEvent<std::string, std::string> OnBannerFailedEvent;  // unit, error
  static inline SdkEvent<std::string> OnAdClickedEvent;                  // banner unit
  static inline SdkEvent<std::string> OnInterstitialLoadedEvent;
  static inline SdkEvent<std::string, std::string> OnInterstitialFailedEvent;
  static inline SdkEvent<std::string> OnInterstitialShownEvent;
  static inline SdkEvent<std::string> OnInterstitialDismissedEvent;
  static inline SdkEvent<std::string> OnInterstitialExpiredEvent;
  static inline SdkEvent<std::string> OnInterstitialClickedEvent;
  static inline SdkEvent<std::string> OnRewardedVideoLoadedEvent;
  static inline SdkEvent<std::string, std::string> OnRewardedVideoFailedEvent;
  static inline SdkEvent<std::string, std::string> OnRewardedVideoFailedToPlayEvent;
  static inline SdkEvent<std::string> OnRewardedVideoShownEvent;
  static inline SdkEvent<std::string> OnRewardedVideoClosedEvent;
  static inline SdkEvent<std::string, std::string, float> OnRewardedVideoReceivedRewardEvent;  // unit, label, amount
  static inline SdkEvent<std::string> OnRewardedVideoClickedEvent;
  static inline SdkEvent<std::string, ImpressionData> OnImpressionTrackedEvent;

  // --- the network's side, for tests and tools ---
  // Scripted: no load answers and no shown ad ends by itself; the calls below decide.
  static void SetScripted(bool scripted);
  static bool IsScripted();
  static const std::vector<AdCall>& Calls();
  static std::vector<AdCall> CallsOf(AdCall::Kind kind);
  // Whether a load of the format is waiting for its answer.
  static bool IsLoading(AdFormat format);
  // Answers the waiting load: filled, or failed with error. False when none waits.
  static bool AnswerLoad(AdFormat format, std::optional<std::string> error = std::nullopt);
  static bool IsShowing(AdFormat format);
  // Ends the shown full-screen ad as if its close button was pressed; a rewarded video grants
  // its reward when watchedToEnd. False when none shows.
  static bool CloseShownAd(AdFormat format, bool watchedToEnd = true);
  // The shown full-screen ad breaks: an interstitial reports a failure, a rewarded video that it
  // failed to play. False when none shows.
  static bool FailShownAd(AdFormat format, const std::string& error);
  // The loaded interstitial expires. False when none is loaded.
  static bool ExpireLoadedInterstitial();
  // The player taps the banner or the shown ad. False when nothing of that format is up.
  static bool ClickAd(AdFormat format);
  static bool IsBannerVisible();
  // Back to a network never started: nothing loaded or shown, no subscribers, simulated answers.
  static void Reset();
};

}  // namespace Platform

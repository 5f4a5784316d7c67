// The rewarded videos of AdMediation: available in debug mode too, requested again as soon as one
// has been closed, and reported to the game only once the network has said how the video ended.
#include <algorithm>

#include "ads/AdMediation.h"
#include "sdk/EventsDef.h"
#include "sdk/Logger.h"
#include "sdk/TrackingManager.h"

namespace Ostrak {

using Platform::AdMediationSdk;

void AdMediation::SetupRewardedVideo() {
  if (isRewardedVideoSetup) return;
  isRewardedVideoSetup = true;
  Listen(AdMediationSdk::OnRewardedVideoLoadedEvent,
         [this](const std::string& adUnitId) { OnRewardedVideoLoaded(adUnitId); });
  Listen(AdMediationSdk::OnRewardedVideoFailedEvent,
         [this](const std::string& adUnitId, const std::string& error) { OnRewardedVideoFailed(adUnitId, error); });
  Listen(
      AdMediationSdk::OnRewardedVideoFailedToPlayEvent,
      [this](const std::string& adUnitId, const std::string& error) { OnRewardedVideoFailedToPlay(adUnitId, error); });
  Listen(AdMediationSdk::OnRewardedVideoClosedEvent,
         [this](const std::string& adUnitId) { OnRewardedVideoClosed(adUnitId); });
  Listen(AdMediationSdk::OnRewardedVideoReceivedRewardEvent,
         [this](const std::string& adUnitId, const std::string& label, float amount) {
           OnRewardedVideoReceivedReward(adUnitId, label, amount);
         });
  Listen(AdMediationSdk::OnRewardedVideoClickedEvent,
         [this](const std::string& adUnitId) { OnRewardedVideoClicked(adUnitId); });
  // Comes last, so that every handler is in place before a request can be answered.
  StartDelayLoad(Platform::AdFormat::RewardedVideo, AdsFrequency.DelayLoadRV);
}

// Reached from Load after a delay or a failure, and directly from WaitingRewardedVideo once a
// video is over.
void AdMediation::RequestRewardedVideo() {
  AdMediationSdk::RequestRewardedVideo(RewardedVideoAdUnit(), "", "", AdMediationSdk::NO_LOCATION,
                                       AdMediationSdk::NO_LOCATION, "");
}

void AdMediation::OnRewardedVideoLoaded(const std::string& adUnitId) {
  _loadedRVAdUnit = adUnitId;
  // Set before the callbacks run, so one that checks IsRewardedVideoReady or shows the video at
  // once finds it ready.
  isRewardedVideoReady = true;
  TrackingManager::Instance()->SendEvent(EventsDef::REWARDED_AVAILABILITY, adUnitId);
  TrackingManager::Instance()->SendEvent(EventsDef::LOADED_REWARDED_VIDEO, adUnitId);
  // A callback may unregister itself or others; run the ones registered when the video loaded.
  const auto callbacks = rewardedVideoLoadedCallback;
  // Each callback checks that its object is still alive when its turn comes, so an object
  // destroyed by an earlier callback in this loop is skipped.
  for (const RewardedLoadedCallback& callback : callbacks) callback();
}

void AdMediation::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  Logger::Error("Rewarded video " + adUnitId + " failed to load: " + error);
  RetryAfterFailure(Platform::AdFormat::RewardedVideo, rewardedRetryCount);
}

void AdMediation::OnRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error) {
  Logger::Error("Rewarded video " + adUnitId + " failed to play: " + error);
  // Clearing this flag ends the first wait of WaitingRewardedVideo, and the failure flag below
  // ends the second. The game therefore gets its closed callback first and then a result of false.
  isRewardedVideoShowing = false;
  isRewardedFailedToDisplay = true;
}

void AdMediation::OnRewardedVideoClosed(const std::string& adUnitId) {
  TrackingManager::Instance()->SendEvent(EventsDef::CLOSED_REWARDED_VIDEO, adUnitId);
  // Ends only the first wait. Whether a reward was earned is left to the other two flags.
  isRewardedVideoShowing = false;
}

void AdMediation::OnRewardedVideoReceivedReward(const std::string& adUnitId, const std::string& label, float amount) {
  Logger::Important("Rewarded video " + adUnitId + " granted " + std::to_string(amount) + " " + label);
  TrackingManager::Instance()->SendEvent(EventsDef::REWARD_RECEIVED);
  // The reward may arrive before or after the closing. If it came first, the flag is already set
  // when the routine reaches its second wait, which then ends at once. Label and amount are only
  // logged.
  isRewardedCallbackReturn = true;
}

void AdMediation::OnRewardedVideoClicked(const std::string& adUnitId) {
  TrackingManager::Instance()->SendEvent(EventsDef::CLICKED_REWARDED_VIDEO, adUnitId);
}

void AdMediation::ShowRewardedVideo(std::function<void(bool)> rewardedCallback, std::function<void()> closedCallback) {
  // A request made while a video is on screen is dropped, and neither of its callbacks is called.
  if (isRewardedVideoShowing) return;
  if (!isRewardedVideoReady) {
    if (closedCallback) closedCallback();
    return;
  }
  RaiseLoadingEvent(true);
  // All state is set before the SDK is asked to show. If it reported a failure from within that
  // call, resets made afterwards would wipe out the report and leave the routine waiting.
  isRewardedVideoReady = false;
  isRewardedVideoShowing = true;
  rewardedVideoCallback = std::move(rewardedCallback);
  rewardedVideoClosedCallback = std::move(closedCallback);
  isRewardedCallbackReturn = false;
  isRewardedFailedToDisplay = false;
  AdMediationSdk::ShowRewardedVideo(RewardedVideoAdUnit(), "");
  // The watcher of an earlier video may still be waiting for a result. Left running, it would take
  // this video's reward flag and callback for its own.
  if (waitingRewardedVideo) StopRoutine(waitingRewardedVideo);
  waitingRewardedVideo = StartRoutine(WaitingRewardedVideo());
}

engine::Routine AdMediation::WaitingRewardedVideo() {
  co_await engine::WaitWhile([this] { return isRewardedVideoShowing; });
  // Taken out of the member before the call, so this closed callback cannot run a second time.
  auto closed = std::move(rewardedVideoClosedCallback);
  rewardedVideoClosedCallback = nullptr;
  if (closed) closed();
  // Asked for without a delay and before the result is known, so the next video can load while
  // this routine is still waiting below.
  RequestRewardedVideo();
  RaiseLoadingEvent(false);
  // A video closed early brings neither a reward nor a failure: the game then hears nothing more,
  // and the next ShowRewardedVideo replaces this watcher.
  co_await engine::WaitUntil([this] { return isRewardedCallbackReturn || isRewardedFailedToDisplay; });
  auto rewarded = std::move(rewardedVideoCallback);
  rewardedVideoCallback = nullptr;
  // A reward alone gives true and a failure alone gives false. If both flags are set, the failure
  // wins.
  if (rewarded) rewarded(!isRewardedFailedToDisplay);
  waitingRewardedVideo = nullptr;
}

void AdMediation::RegisterRewardedLoadedCallback(const RewardedLoadedCallback& callback) {
  // Registering the same callback twice leaves one entry, so it runs once per load and a single
  // unregistration removes it.
  if (std::find(rewardedVideoLoadedCallback.begin(), rewardedVideoLoadedCallback.end(), callback) ==
      rewardedVideoLoadedCallback.end())
    rewardedVideoLoadedCallback.push_back(callback);
}

void AdMediation::UnRegisterRewardedLoadedCallback(const RewardedLoadedCallback& callback) {
  // A callback that is not registered is ignored. A removal made while the callbacks are running
  // takes effect from the next load, since the current run goes through its own copy.
  std::erase(rewardedVideoLoadedCallback, callback);
}

}  // namespace Ostrak

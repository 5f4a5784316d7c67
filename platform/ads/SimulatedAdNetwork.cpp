/*
 * Simulates an ad network with one slot per format, in which a request becomes a pending load,
 * then a loaded ad and, for full-screen formats, a showing one. Tick starts the SDK, completes due
 * loads, expires old interstitials and updates or ends shown ads. Outcomes are posted to
 * MainThreadQueue with their values copied, so subscribers run after the slots have changed. In
 * scripted mode loads, expiry and headless closing no longer follow the clock, and AnswerLoad,
 * ExpireInterstitial, CloseShown and FailShown move the slots instead. A request can fill only
 * once the SDK is initialized and its unit is registered.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/SdkFrameHost.h"
#include "platform/ads/SimulatedBannerAd.h"
#include "platform/ads/SimulatedFullscreenAd.h"

namespace Platform {
namespace {

constexpr const char* kSimulatedAdNetworkTag = "[AdMediationSdk] ";
constexpr const char* STEP_NAME = "AdMediationSdk";
constexpr const char* BANNER_TEMPLATE = "UI/Ads/Banner";
constexpr const char* INTERSTITIAL_TEMPLATE = "UI/Ads/Interstitial";
constexpr const char* REWARDED_TEMPLATE = "UI/Ads/RewardedVideo";
// Headless runs without --seed still draw the same fills and delays every time.
constexpr std::uint32_t HEADLESS_SEED = 0x0ad5eedu;

void Log(const std::string& message) {
  engine::LogSink::Write(engine::LogSeverity::Info, kSimulatedAdNetworkTag + message);
}

const char* GroupType(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded_video";
  }
  return "";
}

// Appended piece by piece: GCC 12 warns wrongly about chained operator+ on a literal here.
void LogNoScreen(const char* templatePath, const std::string& reason) {
  std::string message = "cannot draw the ad ";
  message += templatePath;
  message += ": ";
  message += reason;
  Log(message);
}

// Builds a screen below the host object and returns its component, or null once the reason is
// logged. Callers must accept null: the ad then runs its course without a picture.
template <class Screen>
Screen* Spawn(const char* templatePath) {
  engine::SceneObject* host = SdkFrameHost::Object();
  const auto screenTemplate = engine::Resources::Load<engine::Template>(templatePath);
  if (!host || !screenTemplate) {
    LogNoScreen(templatePath, "no such template");
    return nullptr;
  }
  try {
    engine::SceneObject* screen = engine::Instantiate(*screenTemplate, &host->transform());
    if (auto* view = screen->GetComponentInChildren<Screen>(true)) return view;
    LogNoScreen(templatePath, "it has no screen component");
    // Without the component nobody would hold on to this object, so it is removed again at once.
    engine::Destroy(screen);
  } catch (const std::exception& error) {
    // A template that throws while being built costs only the picture; the exception does not
    // reach the game's show call.
    LogNoScreen(templatePath, error.what());
  }
  return nullptr;
}

void DestroyScreen(engine::Component* screen) {
  if (screen) engine::Destroy(&screen->sceneObject());
}

}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
  static SimulatedAdNetwork network;
  return network;
}

// Real time, because CoverGame sets the time scale to 0 during a full-screen ad. On scaled time
// the countdown would stand still and the ad would never finish.
double SimulatedAdNetwork::Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Called first by the entry points that need random draws or the frame step, so none of them
// depends on another having run before.
void SimulatedAdNetwork::EnsureHost() {
  if (!seeded_) {
    const auto& commandLine = engine::Application::commandLine();
    // A seed from the command line wins, even in a headless run; only a run with a screen and no
    // seed differs from start to start.
    if (commandLine.seed)
      random_.seed(static_cast<std::uint32_t>(*commandLine.seed));
    else if (engine::Application::isHeadless())
      random_.seed(HEADLESS_SEED);
    else
      random_.seed(std::random_device{}());
    // Seeding once lets the sequence run on. Seeding at each call would give every load the same
    // draws.
    seeded_ = true;
  }
  if (!host_) {
    // Registered again whenever host_ is empty. The fixed step name makes a second registration
    // replace the first, so Tick does not run twice in a frame.
    SdkFrameHost::Run(STEP_NAME, [this] { Tick(); });
    host_ = SdkFrameHost::Object();
  }
}

void SimulatedAdNetwork::Initialize(const std::string& adUnitId) {
  EnsureHost();
  // Further calls change nothing, whether the start is still waiting or done, so the notification
  // carries the unit of the first call.
  if (initialized_ || initializeAt_) return;
  initializeUnit_ = adUnitId;
  // With a delay of 0.5, a call at 10.0 makes the SDK ready at the first Tick at or after 10.5.
  initializeAt_ = Now() + AdSimulation::Current()->sdkStartDelay;
}

void SimulatedAdNetwork::RegisterUnits(AdFormat format, const std::vector<std::string>& adUnitIds) {
  // Units add up over several calls, and naming one twice has no effect.
  slot(format).units.insert(adUnitIds.begin(), adUnitIds.end());
}

void SimulatedAdNetwork::Record(AdCall call) {
  call.time = Now();
  calls_.push_back(std::move(call));
}

// Returns the failure text, or nothing for a fill. The setup errors come before any random draw,
// so they do not depend on the fill rate.
std::optional<std::string> SimulatedAdNetwork::DecideLoad(AdFormat format, const std::string& adUnitId) {
  if (!initialized_) return "SDK is not initialized";
  if (!slot(format).units.contains(adUnitId)) return "Ad unit " + adUnitId + " is not set up for " + GroupType(format);
  const auto settings = AdSimulation::Current();
  // With a fill rate of 0.9 a draw of 0.42 fills and one of 0.95 fails. At rate 0 nothing fills,
  // since no draw is below 0.
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < settings->fillRate) return std::nullopt;
  // Overridden settings may have an empty list, for which size() - 1 below would wrap round to a
  // huge index.
  if (settings->failureTexts.empty()) return "No fill";
  std::uniform_int_distribution<std::size_t> pick(0, settings->failureTexts.size() - 1);
  return settings->failureTexts[pick(random_)];
}

void SimulatedAdNetwork::RequestLoad(AdFormat format, const std::string& adUnitId) {
  EnsureHost();
  FormatSlot& state = slot(format);
  // A format loads one ad at a time. The ignored request raises no event of its own; the game
  // hears only the answer to the load already waiting.
  if (state.pending) {
    Log(std::string(ToString(format)) + " load for " + adUnitId + " ignored: one is already loading");
    return;
  }
  const auto settings = AdSimulation::Current();
  // Drawn before DecideLoad makes its own draws. Swapping the two would change the results of
  // every seeded run.
  const double delay = std::uniform_real_distribution<double>(settings->loadDelayMin, settings->loadDelayMax)(random_);
  // The outcome is fixed now and only reported when due, so registering the unit during the delay
  // does not rescue a simulated load. A request at 40.0 with a drawn delay of 2.2 is answered from
  // 42.2 on.
  state.pending = PendingLoad{adUnitId, Now() + delay, DecideLoad(format, adUnitId)};
}

void SimulatedAdNetwork::PostLoadAnswer(AdFormat format, const std::string& adUnitId,
                                        const std::optional<std::string>& failure) {
  // Read now, so the event reports the height in force when the load completed. Only a filled
  // banner uses it.
  const float height = static_cast<float>(AdSimulation::Current()->bannerHeight);
  MainThreadQueue::Post([format, adUnitId, failure, height] {
    switch (format) {
      case AdFormat::Banner:
        if (failure)
          AdMediationSdk::OnBannerFailedEvent.Raise(adUnitId, *failure);
        else
          AdMediationSdk::OnBannerLoadedEvent.Raise(adUnitId, height);
        break;
      case AdFormat::Interstitial:
        if (failure)
          AdMediationSdk::OnInterstitialFailedEvent.Raise(adUnitId, *failure);
        else
          AdMediationSdk::OnInterstitialLoadedEvent.Raise(adUnitId);
        break;
      case AdFormat::RewardedVideo:
        if (failure)
          AdMediationSdk::OnRewardedVideoFailedEvent.Raise(adUnitId, *failure);
        else
          AdMediationSdk::OnRewardedVideoLoadedEvent.Raise(adUnitId);
        break;
    }
  });
}

// The format must have a pending load, which both callers check first. A failure leaves an ad
// loaded earlier in place, while a fill replaces it.
void SimulatedAdNetwork::CompleteLoad(AdFormat format, std::optional<std::string> failure) {
  FormatSlot& state = slot(format);
  // Copied before the slot is cleared, because the unit id is still needed for the loaded ad, the
  // log and the event.
  const PendingLoad load = *state.pending;
  state.pending.reset();
  if (!failure) {
    const auto settings = AdSimulation::Current();
    // The bounds are inclusive: three creatives give 0 to 2. Counting an empty list as one gives 0
    // to 0 instead of wrapping below zero, and CreativeOf then supplies the default.
    std::uniform_int_distribution<std::size_t> pick(0, std::max<std::size_t>(settings->creatives.size(), 1) - 1);
    state.loaded = LoadedAd{load.adUnitId, Now(), pick(random_)};
    if (format == AdFormat::Banner) {
      // A new banner brings a new creative and a new impression.
      DestroyScreen(bannerScreen_.get());
      bannerScreen_ = nullptr;
      bannerImpressionSent_ = false;
      // Has to follow the assignment of the loaded ad and the two resets, since it reads all three
      // to draw the new creative and report its impression.
      UpdateBannerScreen();
    }
  }
  Log(std::string(ToString(format)) + " " + load.adUnitId + (failure ? " failed: " + *failure : " loaded"));
  PostLoadAnswer(format, load.adUnitId, failure);
}

// An error passed in is reported unchanged; only a requested fill is checked against the rules.
bool SimulatedAdNetwork::AnswerLoad(AdFormat format, std::optional<std::string> error) {
  if (!slot(format).pending) return false;
  // A scripted fill still obeys the network's rules: an unknown unit or a stopped SDK fails.
  if (!error) {
    // Checked at the time of the answer, unlike in a simulated load, so a unit registered after
    // the request can still fill here.
    if (!initialized_)
      error = "SDK is not initialized";
    else if (!slot(format).units.contains(slot(format).pending->adUnitId))
      error = "Ad unit " + slot(format).pending->adUnitId + " is not set up for " + GroupType(format);
  }
  CompleteLoad(format, std::move(error));
  return true;
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId, bool shouldShow) {
  EnsureHost();
  const auto& loaded = slot(AdFormat::Banner).loaded;
  // A call for a unit other than the loaded one is ignored. With nothing loaded the wish is kept,
  // so hiding before the load completes keeps the coming banner hidden.
  if (loaded && loaded->adUnitId != adUnitId) return;
  bannerShown_ = shouldShow;
  UpdateBannerScreen();
}

void SimulatedAdNetwork::Impression(AdFormat format, const std::string& adUnitId) {
  ImpressionData data;
  data.adUnitId = adUnitId;
  data.adGroupType = GroupType(format);
  data.networkName = "Simulated Network";
  // Fixed amounts per format: one rewarded video (0.012) counts as much as thirty banners (0.0004
  // each).
  data.publisherRevenue = format == AdFormat::RewardedVideo ? 0.012 : format == AdFormat::Interstitial ? 0.008 : 0.0004;
  MainThreadQueue::Post([adUnitId, data] { AdMediationSdk::OnImpressionTrackedEvent.Raise(adUnitId, data); });
}

// Brings the banner's object in line with bannerVisible(), and can be called at any time. It
// relies on a visible banner having a loaded ad, which it reads without a further check.
void SimulatedAdNetwork::UpdateBannerScreen() {
  const bool visible = bannerVisible();
  if (visible && !bannerScreen_) {
    bannerScreen_ = Spawn<SimulatedBannerAd>(BANNER_TEMPLATE);
    if (bannerScreen_)
      bannerScreen_->Present(CreativeOf(slot(AdFormat::Banner).loaded->creative), [this] { Click(AdFormat::Banner); });
  }
  // Hiding only deactivates the object, so showing the banner again brings back the same creative.
  if (bannerScreen_ && bannerScreen_->sceneObject().activeSelf() != visible)
    bannerScreen_->sceneObject().SetActive(visible);
  // Counted at the first moment the banner is visible, not at loading. Hiding and showing it again
  // adds no second impression.
  if (visible && !bannerImpressionSent_) {
    bannerImpressionSent_ = true;
    Impression(AdFormat::Banner, slot(AdFormat::Banner).loaded->adUnitId);
  }
}

void SimulatedAdNetwork::ShowFullscreen(AdFormat format, const std::string& adUnitId) {
  EnsureHost();
  FormatSlot& state = slot(format);
  const bool rewarded = format == AdFormat::RewardedVideo;
  std::optional<std::string> failure;
  // Both formats are checked because they share fullscreenScreen_ and the pause state, which can
  // serve only one ad at a time.
  if (slot(AdFormat::Interstitial).showing || slot(AdFormat::RewardedVideo).showing) {
    failure = "Another ad is showing";
  } else if (!state.loaded || state.loaded->adUnitId != adUnitId) {
    failure = "No ad is loaded for " + adUnitId;
  } else if (rewarded && !scripted_ &&
             std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < AdSimulation::Current()->playFailureRate) {
    failure = "Video failed to play";
    state.loaded.reset();  // a video that failed to play is used up
  }
  if (failure) {
    Log(std::string(ToString(format)) + " " + adUnitId + " cannot show: " + *failure);
    // Refusals arrive as events too. An interstitial has no separate play failure, so it uses the
    // event that also reports failed loads.
    MainThreadQueue::Post([rewarded, adUnitId, failure] {
      if (rewarded)
        AdMediationSdk::OnRewardedVideoFailedToPlayEvent.Raise(adUnitId, *failure);
      else
        AdMediationSdk::OnInterstitialFailedEvent.Raise(adUnitId, *failure);
    });
    return;
  }

  const auto settings = AdSimulation::Current();
  // Taken out before the reset on the next line, which discards the loaded ad. Showing uses the ad
  // up, so the next show needs a new load.
  const std::size_t creative = state.loaded->creative;
  state.loaded.reset();
  // Length and early closing are copied into the shown ad, so a change of settings does not alter
  // one that is running.
  state.showing = ShownAd{adUnitId, Now(), rewarded ? settings->rewardedLength : settings->interstitialLength,
                          rewarded ? settings->rewardedClosableEarly : settings->interstitialClosableEarly};
  if (auto* screen = Spawn<SimulatedFullscreenAd>(rewarded ? REWARDED_TEMPLATE : INTERSTITIAL_TEMPLATE)) {
    fullscreenScreen_ = screen;
    screen->Present(
        CreativeOf(creative), [this, format] { Click(format); },
        [this, format] {
          // The ad may already have ended when the button answers, so the slot is checked again.
          // For a length of 15, closing at 6 seconds counts as early and closing at 15 or later as
          // watched.
          const auto& shown = slot(format).showing;
          if (shown) CloseShown(format, ElapsedOf(*shown) >= shown->length);
        });
    // Fills in the countdown at once, so the first picture does not wait for the next Tick.
    UpdateFullscreenScreen(format);
  }
  Log(std::string(ToString(format)) + " " + adUnitId + " shown");
  CoverGame(true);
  MainThreadQueue::Post([rewarded, adUnitId] {
    if (rewarded)
      AdMediationSdk::OnRewardedVideoShownEvent.Raise(adUnitId);
    else
      AdMediationSdk::OnInterstitialShownEvent.Raise(adUnitId);
  });
  // Posted after the shown event, and also when no screen could be built.
  Impression(format, adUnitId);
}

float SimulatedAdNetwork::ElapsedOf(const ShownAd& shown) const { return static_cast<float>(Now() - shown.shownAt); }

void SimulatedAdNetwork::UpdateFullscreenScreen(AdFormat format) {
  const auto& shown = slot(format).showing;
  // Also covers an ad without a screen, which goes on running by the clock alone.
  if (!fullscreenScreen_ || !shown) return;
  const float elapsed = ElapsedOf(*shown);
  const bool watched = elapsed >= shown->length;
  std::string note;
  if (format == AdFormat::RewardedVideo) {
    const auto settings = AdSimulation::Current();
    note = watched ? settings->rewardEarnedText : settings->rewardPendingText;
  }
  // At 6 of 15 seconds this passes 9 remaining, and the close button is allowed only if the ad is
  // closable early.
  fullscreenScreen_->ShowProgress(shown->length - elapsed, shown->length, watched || shown->closableEarly, note);
}

// Clears the showing slot, so callers must copy the unit id first. The resume notice is posted in
// here, before the callers post their closing or failure event.
void SimulatedAdNetwork::EndShown(AdFormat format) {
  slot(format).showing.reset();
  DestroyScreen(fullscreenScreen_.get());
  fullscreenScreen_ = nullptr;
  CoverGame(false);
}

// On a phone a full-screen ad is an activity of its own over the game's: the game is paused
// behind it and resumed when the ad is gone. Here the same pause and resume notifications go out,
// and no game time passes meanwhile, so nothing in the level moves or ends behind the ad.
void SimulatedAdNetwork::CoverGame(bool covered) {
  // A second cover would otherwise save the scale of 0 as the one to return to, and the game would
  // stay frozen after the ad.
  if (covered == gameCovered_) return;
  gameCovered_ = covered;
  if (covered) {
    // The game may run at a scale other than 1, for example 0.5, and gets exactly that back
    // afterwards.
    timeScaleBeforeCover_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
  } else {
    engine::Time::SetTimeScale(timeScaleBeforeCover_);
  }
  MainThreadQueue::Post([covered] {
    // The world can be gone by the time the task runs, so it is looked up then and not captured.
    if (engine::World::Exists()) engine::World::Current().BroadcastApplicationPause(covered);
  });
}

bool SimulatedAdNetwork::CloseShown(AdFormat format, bool watchedToEnd) {
  // Banners are never closed this way; ShowBanner hides them instead.
  if (format == AdFormat::Banner || !slot(format).showing) return false;
  const std::string adUnitId = slot(format).showing->adUnitId;
  EndShown(format);
  Log(std::string(ToString(format)) + " " + adUnitId + " closed" + (watchedToEnd ? "" : " early"));
  if (format == AdFormat::Interstitial) {
    MainThreadQueue::Post([adUnitId] { AdMediationSdk::OnInterstitialDismissedEvent.Raise(adUnitId); });
    return true;
  }
  // Label and amount are read at closing and copied into the task, so a later change of settings
  // cannot alter a reward already earned.
  const auto settings = AdSimulation::Current();
  const std::string label = settings->rewardLabel;
  const float amount = static_cast<float>(settings->rewardAmount);
  MainThreadQueue::Post([adUnitId, watchedToEnd, label, amount] {
    // Reward and closing share one task so that the reward comes first, and a game that settles up
    // on the closed event already knows of it. An early close raises only the closed event.
    if (watchedToEnd) AdMediationSdk::OnRewardedVideoReceivedRewardEvent.Raise(adUnitId, label, amount);
    AdMediationSdk::OnRewardedVideoClosedEvent.Raise(adUnitId);
  });
  return true;
}

// A broken rewarded video grants nothing and raises no closed event, so for the game the failure
// is the end of that ad.
bool SimulatedAdNetwork::FailShown(AdFormat format, const std::string& error) {
  if (format == AdFormat::Banner || !slot(format).showing) return false;
  const std::string adUnitId = slot(format).showing->adUnitId;
  EndShown(format);
  Log(std::string(ToString(format)) + " " + adUnitId + " broke off: " + error);
  MainThreadQueue::Post([format, adUnitId, error] {
    if (format == AdFormat::RewardedVideo)
      AdMediationSdk::OnRewardedVideoFailedToPlayEvent.Raise(adUnitId, error);
    else
      AdMediationSdk::OnInterstitialFailedEvent.Raise(adUnitId, error);
  });
  return true;
}

bool SimulatedAdNetwork::ExpireInterstitial() {
  auto& loaded = slot(AdFormat::Interstitial).loaded;
  if (!loaded) return false;
  // loaded refers into the slot, so the id has to be copied before the reset empties it.
  const std::string adUnitId = loaded->adUnitId;
  loaded.reset();
  Log("interstitial " + adUnitId + " expired");
  MainThreadQueue::Post([adUnitId] { AdMediationSdk::OnInterstitialExpiredEvent.Raise(adUnitId); });
  return true;
}

bool SimulatedAdNetwork::Click(AdFormat format) {
  std::string adUnitId;
  if (format == AdFormat::Banner) {
    // A loaded but hidden banner cannot be clicked. Clicking leaves the ad as it is: a full-screen
    // one keeps running until it is closed.
    if (!bannerVisible()) return false;
    adUnitId = slot(format).loaded->adUnitId;
  } else {
    if (!slot(format).showing) return false;
    adUnitId = slot(format).showing->adUnitId;
  }
  Log(std::string(ToString(format)) + " " + adUnitId + " clicked");
  MainThreadQueue::Post([format, adUnitId] {
    switch (format) {
      case AdFormat::Banner:
        AdMediationSdk::OnAdClickedEvent.Raise(adUnitId);
        break;
      case AdFormat::Interstitial:
        AdMediationSdk::OnInterstitialClickedEvent.Raise(adUnitId);
        break;
      case AdFormat::RewardedVideo:
        AdMediationSdk::OnRewardedVideoClickedEvent.Raise(adUnitId);
        break;
    }
  });
  return true;
}

// Initialization is handled first, but a load requested before it keeps the failure already
// decided at its request.
void SimulatedAdNetwork::Tick() {
  const double now = Now();
  if (initializeAt_ && now >= *initializeAt_) {
    initializeAt_.reset();
    initialized_ = true;
    Log("initialized");
    MainThreadQueue::Post([unit = initializeUnit_] { AdMediationSdk::OnSdkInitializedEvent.Raise(unit); });
  }
  const auto settings = AdSimulation::Current();
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo}) {
    FormatSlot& state = slot(format);
    // The failure is passed by value, so it survives CompleteLoad clearing the pending load it
    // came from.
    if (!scripted_ && state.pending && now >= state.pending->dueTime) CompleteLoad(format, state.pending->failure);
    if (!state.showing) continue;
    // Nobody is there to press the close button of a headless run: the ad ends when it has run.
    if (!scripted_ && engine::Application::isHeadless() && ElapsedOf(*state.showing) >= state.showing->length)
      CloseShown(format, true);
    else
      UpdateFullscreenScreen(format);
  }
  const auto& interstitial = slot(AdFormat::Interstitial).loaded;
  // With a lifetime of 14400 seconds, an ad loaded at 100 expires at the first Tick from 14500 on.
  // One being shown has already left the loaded slot and cannot expire.
  if (!scripted_ && interstitial && now - interstitial->loadedAt >= settings->interstitialLifetime)
    ExpireInterstitial();
}

SimulatedCreative SimulatedAdNetwork::CreativeOf(std::size_t index) const {
  const auto& creatives = AdSimulation::Current()->creatives;
  if (creatives.empty()) return AdSimulation::DefaultCreative();
  // The index was picked at loading and the list may be shorter by now: index 4 with three
  // creatives gives the last one, 2.
  return creatives[std::min(index, creatives.size() - 1)];
}

void SimulatedAdNetwork::Reset() {
  // Must come before the assignment below, which forgets both the saved scale and that the game
  // was covered.
  if (gameCovered_) engine::Time::SetTimeScale(timeScaleBeforeCover_);
  DestroyScreen(bannerScreen_.get());
  DestroyScreen(fullscreenScreen_.get());
  // The registered step calls Tick on this same object, so it is taken off here. The next
  // EnsureHost registers it again and reseeds the random numbers.
  SdkFrameHost::Stop(STEP_NAME);
  *this = SimulatedAdNetwork();
}

}  // namespace Platform

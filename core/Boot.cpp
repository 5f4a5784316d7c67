/*
 * Takes the game from the boot scene to the first playable level, then handles later returns to
 * the app. Awake checks the GameInfo and hands it to the trackers; Start launches LoadingRoutine,
 * a coroutine whose waits fix the order of what follows. Identity and configuration come in
 * through OnOstrakUIDCallback and OnGameConfigResponse, shared by the online, offline and focus
 * paths, so a configuration can also arrive mid-game. isBootLoaded separates the two phases: until
 * it is set, focus changes are only logged.
 */
#include "core/Boot.h"

#include <cstdio>
#include <memory>

#include "ads/AdMediation.h"
#include "audio/SoundSystem.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/AdInsightsWrapper.h"
#include "sdk/AttributionTracker.h"
#include "sdk/CrossPromo.h"
#include "sdk/DeviceInfo.h"
#include "sdk/EventsDef.h"
#include "sdk/GameInfo.h"
#include "sdk/Logger.h"
#include "sdk/NewVersionChecker.h"
#include "sdk/OfflineData.h"
#include "sdk/OstrakSDK.h"
#include "sdk/PushMessagingManager.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SaveString.h"
#include "sdk/TrackingManager.h"
#include "text/Localization.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(Boot, "Boot") {
  type.Base<Ostrak::SingletonPersistent<Boot>>();
  type.Field("gameInfo", &Boot::gameInfo);
  type.Field("ForceTestOfflineData", &Boot::ForceTestOfflineData);
}

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Three decimals, so 2.5 becomes "2.500"; snprintf cuts the text off at the buffer's size.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

void Boot::Awake() {
  SingletonPersistent::Awake();
  // A second Boot must not initialise the services again; Start makes the same test.
  if (Instance() != this) return;
  engine::Application::SetTargetFrameRate(BOOT_FRAME_RATE);
  isInternetConnected = false;
  if (!gameInfo) {
    // Without a backend description nothing can start; the run ends with the reason instead of
    // hanging on the splash.
    isBroken = true;
    Ostrak::Logger::Error(MISSING_GAME_INFO, TAG, &sceneObject());
    // Quit does not leave this method: the return keeps *gameInfo below from being dereferenced
    // while null, and isBroken stops Start.
    engine::Application::Quit(1);
    return;
  }
  Ostrak::AdInsightsWrapper::Initialize(*gameInfo);
  if (Ostrak::AttributionTracker* attribution = Ostrak::AttributionTracker::Instance()) attribution->Init(*gameInfo);
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance()) tracking->Initialize(gameInfo);
}

void Boot::Start() {
  if (isBroken || Instance() != this) return;
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance()) {
    // The callback looks the tracker up again instead of capturing the pointer, which may no
    // longer be valid when it runs.
    tracking->SocialAppActive([] {
      if (Ostrak::TrackingManager* active = Ostrak::TrackingManager::Instance())
        active->SendEvent(Ostrak::EventsDef::OPEN);
    });
  }
  StartRoutine(LoadingRoutine());
}

// Meaningful only once LoadingRoutine has set startTime.
double Boot::SecondsSinceStart() const { return engine::Time::realtimeSinceStartupAsDouble() - startTime; }

engine::Routine Boot::LoadingRoutine() {
  Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance();
  if (tracking) tracking->SendEvent(Ostrak::EventsDef::LOADING_START);
  startTime = engine::Time::realtimeSinceStartupAsDouble();
  GameApplication* application = GameApplication::Instance();
  // Must precede any configuration: GenerateLevelList leaves out the levels whose hashes are
  // loaded here, so without them played levels would count as unplayed.
  application->LoadData();
  UIManager* views = UIManager::Instance();
  views->PushView(SPLASH_VIEW, UILayer::OVERLAY);
  co_await views->WaitForReady();

  // Shared with the callback, which may outlive this routine if the boot scene goes first.
  const auto isDeviceLoaded = std::make_shared<bool>(false);
  Ostrak::DeviceInfo& device = Ostrak::DeviceInfo::Instance();
  device.Init([isDeviceLoaded] { *isDeviceLoaded = true; });
  // This answer picks the branch below; later changes are noticed only through
  // OnInternetConnectionResponse.
  isInternetConnected = Ostrak::OstrakSDK::IsInternetConnected();
  while (!*isDeviceLoaded) co_await engine::NextFrame();

  // The level host's texts are read as soon as it is pushed, so the table must be in by then.
  Localization* localization = Localization::Instance();
  if (localization) {
    localization->Initialize();
    while (localization->IsLoading()) co_await engine::NextFrame();
  }
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) co_await promo->LoadDefaultData();

  auto onConfig = [this](const Ostrak::GameConfig& config) { OnGameConfigResponse(config); };
  if (isInternetConnected) {
    // A stored identity is used at once; otherwise the request is awaited, so it is over before
    // the configuration is loaded.
    if (!device.OstrakUID().empty()) {
      OnOstrakUIDCallback(device.OstrakUID());
    } else {
      co_await device.RequestingOstrakUID(gameInfo, [this](const std::string& uid) { OnOstrakUIDCallback(uid); });
    }
    if (Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance())
      checker->StartCheckingNewVersion(gameInfo);
    if (ForceTestOfflineData) {
      co_await LoadOfflineConfig();
    } else {
      co_await Ostrak::RemoteConfig::Instance().StartLoadingConfig(gameInfo, onConfig);
    }
  } else {
    // Without a connection a missing identity is not requested here; OnInternetConnectionResponse
    // does that when the player returns online.
    if (!device.OstrakUID().empty()) OnOstrakUIDCallback(device.OstrakUID());
    co_await LoadOfflineConfig();
  }

  // After 1.2 seconds of loading, 1.8 remain to wait; after 4.5 the result is -1.5, which is
  // logged but not waited for.
  const double remaining = MIN_SPLASH_SECONDS - SecondsSinceStart();
  Ostrak::Logger::Info("-------------- Remain : " + Seconds(remaining) + " seconds", TAG);
  if (remaining > 0) co_await engine::WaitForSecondsRealtime(static_cast<float>(remaining));

  // The holder is shared so that the callback can still write to it if this routine is gone. It
  // stays null when the loaded view is not a GameView, which the test below turns into an exit.
  const auto pushed = std::make_shared<engine::Ref<GameView>>();
  views->PushView(GAME_VIEW, UILayer::FOREGROUND, [pushed](UIView* view) {
    *pushed = dynamic_cast<GameView*>(view);
    if (*pushed) (*pushed)->Begin();
  });
  co_await views->WaitForReady();
  const engine::Ref<GameView> gameView = *pushed;
  if (!gameView) {
    // The level host is the game itself: without it the run ends with the reason, not on the splash.
    Ostrak::Logger::Error(std::string("cannot start: the view ") + GAME_VIEW + " did not load as a GameView", TAG);
    engine::Application::Quit(1);
    co_return;
  }

  views->PopView(UILayer::OVERLAY);
  co_await views->WaitForReady();

  // From here on a regained focus runs the connection checks; earlier they would have competed
  // with the requests made above.
  isBootLoaded = true;
  // On the first run the notice comes over the first level once the ads are up: the level's hint
  // waits for it to be read and closed.
  const bool isFirstRun = !Ostrak::OfflineData::ContainsKey(Ostrak::SaveString::PLAY_APART);
  // Tested again because popping the splash took a wait, during which the view may have been
  // destroyed.
  if (gameView) {
    gameView->HoldDialog(isFirstRun);
    gameView->SetReady();
  }
  // Saved only after the configuration step, since LoadOfflineConfig compares the previous value
  // with this build's; saved earlier, the two would always match.
  Ostrak::OfflineData::SetString(Ostrak::SaveString::BUILD_NUMBER, gameInfo->buildNumber);
  // Includes the splash's minimum time but not the advertisements, which start later.
  const double loadingTime = SecondsSinceStart();
  Ostrak::Logger::Info("-------------- Loading time : " + Seconds(loadingTime) + " seconds", TAG);
  if (tracking) tracking->SendEvent(Ostrak::EventsDef::LOADING_END, Seconds(loadingTime));
  engine::RunReport::Write({{"event", "boot"}, {"seconds", loadingTime}});
  if (SoundSystem* sounds = SoundSystem::Instance()) sounds->PlayBGM(SoundIDs::BGM);
  co_await engine::Resources::UnloadUnusedAssets();

  co_await StartAdvertisements();

  if (isFirstRun) {
    views->PushView(PLAY_APART_VIEW, UILayer::OVERLAY);
    // Written as soon as the notice is pushed, not when it is closed. A run that ends before this
    // line counts as a first run again next time.
    Ostrak::OfflineData::SetBool(Ostrak::SaveString::PLAY_APART, true);
    co_await views->WaitForReady();
    if (gameView) gameView->HoldDialog(false);
  }
  // Stays false when the run was ended early for want of a GameInfo or a level host.
  isBootFinished = true;
}

// Without an AdMediation it returns early and LoadingRoutine simply carries on, so the first-run
// notice still appears.
engine::Routine Boot::StartAdvertisements() {
  Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance();
  GameApplication* application = GameApplication::Instance();
  if (!ads) {
    Ostrak::Logger::Error("The boot scene has no AdMediation; the game runs without ads", TAG);
    co_return;
  }
  // A tester who opened debug mode during the boot plays without ads from the start.
  if (application->IsDebugMode()) ads->TurnOffAds();
  // Started in debug mode too, after TurnOffAds, so HasSetupAdNetworks still becomes true there.
  ads->StartSdk();
  while (ads && !ads->IsInitialized()) co_await engine::NextFrame();
  if (!ads) co_return;
  application->SetupAdNetworks();
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->OnAdNetworksSetUp();
  ads->ShowBanner();
}

engine::Routine Boot::LoadOfflineConfig() {
  // With "41" saved and "42" running, the packaged configuration is forced, so that a cache from
  // the older build is not used.
  const bool forceLoadDefault =
      Ostrak::OfflineData::GetString(Ostrak::SaveString::BUILD_NUMBER) != gameInfo->buildNumber;
  co_await Ostrak::RemoteConfig::Instance().LoadOfflineConfig(
      [this](const Ostrak::GameConfig& config) { OnGameConfigResponse(config); }, forceLoadDefault);
}

// Reached with a stored identity or a newly requested one; services absent from the scene are
// skipped.
void Boot::OnOstrakUIDCallback(const std::string& ostrakUID) {
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance()) tracking->SetOstrakUID(ostrakUID);
  if (Ostrak::PushMessagingManager* push = Ostrak::PushMessagingManager::Instance())
    push->SetupInfo(gameInfo, ostrakUID);
  Ostrak::AdInsightsWrapper::AddExtraUserID(ostrakUID);
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->CheckCrossPromoLink(gameInfo);
}

void Boot::OnGameConfigResponse(const Ostrak::GameConfig& config) {
  Ostrak::Logger::Info("[GameConfig]: " + engine::ToJsonText(config));
  if (Ostrak::TrackingManager* tracking = Ostrak::TrackingManager::Instance()) tracking->cfgId = config.cfgId;
  Ostrak::OfflineData::SetString(Ostrak::SaveString::CFGID, config.cfgId);
  GameApplication* application = GameApplication::Instance();
  // Also ends WaitForData's wait. Mid-game, the level being played stays current and the new order
  // continues from it.
  application->GenerateLevelList(config.levelsData);
  application->PushNotificationMinLevel = config.pushNotificationMinLevel;
  // Compared in NextLevel, not here: with a minimum of 5, three levels played before and a
  // position of 2 are enough.
  application->RatingMinLevel = config.reviewLevel;
  if (Ostrak::CrossPromo* promo = Ostrak::CrossPromo::Instance()) promo->isEnableCP = config.showCrossPromote;
  if (Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance()) ads->SetAdsFrequency(config.adsFrequencyDef);
  application->SetDebugCode(config.debugCode);
}

void Boot::OnInternetConnectionResponse(bool isConnected) {
  Ostrak::Logger::Info(std::string("OnInternetConnectionResponse: ") + TrueFalse(isConnected));
  // Read before it is overwritten: attribution is initialised again only on a change from offline
  // to online, while the checks below run on each connected return.
  const bool wasConnected = isInternetConnected;
  isInternetConnected = isConnected;
  if (!isConnected) return;
  if (!wasConnected)
    if (Ostrak::AttributionTracker* attribution = Ostrak::AttributionTracker::Instance()) attribution->Init(*gameInfo);
  Ostrak::DeviceInfo& device = Ostrak::DeviceInfo::Instance();
  if (device.OstrakUID().empty())
    StartRoutine(device.RequestingOstrakUID(gameInfo, [this](const std::string& uid) { OnOstrakUIDCallback(uid); }));
  if (Ostrak::NewVersionChecker* checker = Ostrak::NewVersionChecker::Instance())
    checker->StartCheckingNewVersion(gameInfo);
  // Started as a routine of its own, so play goes on while it runs; the test flag skips it
  // entirely.
  if (!ForceTestOfflineData)
    StartRoutine(Ostrak::RemoteConfig::Instance().StartCheckingNewConfig(
        gameInfo, [this](const Ostrak::GameConfig& config) { OnGameConfigResponse(config); }));
}

void Boot::OnApplicationPause(bool paused) {
  Ostrak::Logger::Info(std::string("OnApplicationPause: ") + TrueFalse(paused));
}

void Boot::OnApplicationFocus(bool focused) {
  Ostrak::Logger::Info(std::string("ApplicationFocus: ") + TrueFalse(focused));
  // The connection is queried afresh here, as the stored flag may date from before the app lost
  // focus.
  if (focused && isBootLoaded && !isBroken) OnInternetConnectionResponse(Ostrak::OstrakSDK::IsInternetConnected());
}

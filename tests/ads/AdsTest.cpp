/*
 * Builds and takes down the engine world an ad test runs in, and moves it forward in fixed steps
 * so that delays can be checked in frames. StartWorld does the building for both SetUp and
 * UseWindowMode, and SetUp puts the settings in force before calling it. Loads are answered by
 * hand in Fill and RequestTimesWhileFailing, each of which then runs a frame to deliver the
 * notice. The helpers for requests and events only read what was recorded along the way.
 */
#include "ads/AdsTest.h"

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/MainThreadQueue.h"
#include "platform/ads/UrlOpener.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "sdk/PreferenceStore.h"
#include "sdk/TrackingManager.h"
#include "support/Succeeded.h"

namespace ads_test {

void AdsTest::SetUp() {
  settings_ = std::make_shared<Platform::AdSimulation>();
  settings_->sdkStartDelay = 0;
  Platform::AdSimulation::Override(settings_);
  StartWorld(true);
}

void AdsTest::TearDown() {
  // The manager lives in the world's scene, so the plain pointer to it is cleared before the world
  // goes.
  mediation_ = nullptr;
  world_.reset();
  platformQueue_.reset();
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::NativeAdNetwork::Reset();
  Platform::AdSimulation::Override(nullptr);
}

// Keeps the settings and the data folder but replaces the world, so objects made earlier are gone
// and scripted answers are switched on again.
void AdsTest::UseWindowMode() {
  mediation_ = nullptr;
  world_.reset();
  platformQueue_.reset();
  StartWorld(false);
}

void AdsTest::StartWorld(bool headless) {
  engine::CommandLine commandLine;
  commandLine.headless = headless;
  commandLine.dataDir = data_.path().string();
  commandLine.assetsDir = OSTRAK_ASSETS_DIR;
  ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR)));
  Ostrak::PreferenceStore::UseFolder(data_.path());
  Platform::MainThreadQueue::DropPending();
  Platform::AdMediationSdk::Reset();
  Platform::AdMediationSdk::SetScripted(true);
  Platform::NativeAdNetwork::Reset();
  Platform::UrlOpener::Reset();

  world_ = std::make_unique<engine::World>();
  platformQueue_ = Platform::StartMainThreadQueue(*world_);
  world_->CreateScene("Boot");
  if (!withMediation_) return;
  mediation_ = engine::SceneObject::Create("AdMediation")->AddComponent<Ostrak::AdMediation>();
  mediation_->bannerAdUnits = {BANNER_UNIT};
  mediation_->interstitialAdUnits = {INTERSTITIAL_UNIT};
  mediation_->rewardedVideoAdUnits = {REWARDED_UNIT};
}

void AdsTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world_->RunFrame(FRAME);
}

void AdsTest::RunSeconds(double seconds) {
  // Half a frame short of the target, so rounding in the summed frame times neither adds nor drops
  // a frame. From 0, 1 s gives an end of 0.975: the frame starting at 0.95 still runs, the one at
  // 1.0 doesn't, which makes 20.
  const double end = Now() + seconds - FRAME / 2;
  while (Now() < end) world_->RunFrame(FRAME);
}

double AdsTest::Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

Ostrak::AdMediation& AdsTest::StartAds() {
  mediation_->StartSdk();
  for (int i = 0; i < 10 && !mediation_->IsInitialized(); ++i) RunFrames(1);
  EXPECT_TRUE(mediation_->IsInitialized());
  return *mediation_;
}

void AdsTest::Fill(Platform::AdFormat format) {
  ASSERT_TRUE(Platform::AdMediationSdk::AnswerLoad(format)) << "no " << Platform::ToString(format) << " load waits";
  RunFrames(1);
}

std::vector<double> AdsTest::RequestTimesWhileFailing(Platform::AdFormat format, Platform::AdCall::Kind kind,
                                                      double until) {
  // The end is a point on the clock, not a span. The times returned also cover requests of that
  // kind recorded before this call.
  while (Now() < until) {
    if (Platform::AdMediationSdk::IsLoading(format)) Platform::AdMediationSdk::AnswerLoad(format, "No fill");
    RunFrames(1);
  }
  return RequestTimes(kind);
}

std::vector<double> AdsTest::RequestTimes(Platform::AdCall::Kind kind) {
  std::vector<double> times;
  for (const auto& call : Platform::AdMediationSdk::CallsOf(kind)) times.push_back(call.time);
  return times;
}

std::vector<std::string> AdsTest::TrackedEvents() {
  std::vector<std::string> names;
  for (const auto& event : Ostrak::TrackingManager::Instance()->QueuedEvents()) names.push_back(event.eventName);
  return names;
}

}  // namespace ads_test
